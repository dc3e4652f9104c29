// Virtual gamepads and key presses through SDL2, reached in the libSDL2 that
// sdl12-compat (or the SDL2 back end) has loaded into the process, or linked
// into it on Windows.
#include "virtual_input.h"

#ifndef _WIN32
#include <dlfcn.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

// SDL2's own types, as far as these tests need them.
struct VirtualJoystickDesc {
    // The order and widths of these fields must stay as they are in SDL2: attach() receives only a
    // pointer to this struct and SDL2 reads it by offset. Adding, dropping or reordering a field
    // would shift everything after it.
    Uint16 version, type, naxes, nbuttons, nhats, vendorId, productId, padding;
    Uint32 buttonMask, axisMask;
    const char* name;
    void* userdata;
    // Six function pointers in SDL2. plugIn() leaves them null, so the pad has no callbacks and
    // its state changes only through setButton, setAxis and setHat.
    void* callbacks[6];
};
constexpr Uint16 kDescVersion = 1;
constexpr Uint16 kTypeUnknown = 0, kTypeGameController = 1;
constexpr Uint32 kInitJoystick = 0x200;
struct JoystickGuid {
    Uint8 data[16];
};
struct KeyboardEvent {
    // Has to match SDL2's keyboard event byte for byte, as virtualKey() hands it over through the
    // Event union.
    Uint32 type, timestamp, windowId;
    Uint8 state, repeat, padding2, padding3;
    Sint32 scancode, sym;
    Uint16 mod;
    Uint32 unused;
};
union Event {
    Uint32 type;
    KeyboardEvent key;
    // Brings the union up to the full size of SDL2's event. SDL_PushEvent copies a whole event, so
    // a union only as large as KeyboardEvent would have it read past the end of virtualKey()'s
    // local variable.
    Uint8 padding[56];
};
constexpr Uint32 kKeyDown = 0x300, kKeyUp = 0x301;

// Holds the SDL2 entry points, filled once by api(). The object is static, so the pointers start
// out null; go through api() rather than reading it directly.
struct Sdl2 {
    bool loaded = false;
    int (*wasInit)(Uint32);
    int (*attach)(const VirtualJoystickDesc*);
    int (*detach)(int);
    int (*numJoysticks)();
    Sint32 (*deviceInstanceId)(int);
    void* (*open)(int);
    void (*close)(void*);
    int (*setButton)(void*, int, Uint8);
    int (*setAxis)(void*, int, Sint16);
    int (*setHat)(void*, int, Uint8);
    JoystickGuid (*deviceGuid)(int);
    void (*guidString)(JoystickGuid, char*, int);
    int (*addMapping)(const char*);
    int (*pushEvent)(Event*);
} sdl2;

#ifdef _WIN32
// The Windows build links SDL2 into the program (its SDL.h is SDL2's): the
// functions are looked up by name in a table instead.
void* loadedSdl2() {
    // Only the address matters: a non-null value tells api() and available() that SDL2 is there.
    // symbol() ignores it and release() has nothing to give back.
    static int linkedIn;
    return &linkedIn;
}
void* symbol(void*, const char* name) {
    static const std::pair<const char*, void*> functions[] = {
        {"SDL_WasInit", reinterpret_cast<void*>(&SDL_WasInit)},
        {"SDL_JoystickAttachVirtualEx", reinterpret_cast<void*>(&SDL_JoystickAttachVirtualEx)},
        {"SDL_JoystickDetachVirtual", reinterpret_cast<void*>(&SDL_JoystickDetachVirtual)},
        {"SDL_NumJoysticks", reinterpret_cast<void*>(&SDL_NumJoysticks)},
        {"SDL_JoystickGetDeviceInstanceID", reinterpret_cast<void*>(&SDL_JoystickGetDeviceInstanceID)},
        {"SDL_JoystickOpen", reinterpret_cast<void*>(&SDL_JoystickOpen)},
        {"SDL_JoystickClose", reinterpret_cast<void*>(&SDL_JoystickClose)},
        {"SDL_JoystickSetVirtualButton", reinterpret_cast<void*>(&SDL_JoystickSetVirtualButton)},
        {"SDL_JoystickSetVirtualAxis", reinterpret_cast<void*>(&SDL_JoystickSetVirtualAxis)},
        {"SDL_JoystickSetVirtualHat", reinterpret_cast<void*>(&SDL_JoystickSetVirtualHat)},
        {"SDL_JoystickGetDeviceGUID", reinterpret_cast<void*>(&SDL_JoystickGetDeviceGUID)},
        {"SDL_JoystickGetGUIDString", reinterpret_cast<void*>(&SDL_JoystickGetGUIDString)},
        {"SDL_GameControllerAddMapping", reinterpret_cast<void*>(&SDL_GameControllerAddMapping)},
        {"SDL_PushEvent", reinterpret_cast<void*>(&SDL_PushEvent)},
    };
    // A name that api() loads but this table lacks ends in null, which makes load() abort. A new
    // entry in Sdl2 therefore needs a line here as well as one in api().
    for (const auto& [n, function] : functions)
        if (std::strcmp(n, name) == 0) return function;
    return nullptr;
}
void release(void*) {}
#else
// RTLD_NOLOAD returns a handle only if the library is already in the process. Loading it here
// instead could bring in an SDL2 that the program under test does not use, and input sent there
// would never reach it.
void* loadedSdl2() { return dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD); }
void* symbol(void* library, const char* name) { return dlsym(library, name); }
void release(void* library) { dlclose(library); }
#endif

template <typename F>
void load(void* library, F& function, const char* name) {
    // F is deduced from the field passed in, so the cast takes the type declared in Sdl2. Nothing
    // checks that type against the real function, so a wrong signature there shows up only when it
    // is called.
    function = reinterpret_cast<F>(symbol(library, name));
    if (!function) {
        std::fprintf(stderr, "virtual input: SDL2 has no %s\n", name);
        std::abort();
    }
}

// Looks everything up on the first call and returns the same table afterwards. The library handle
// is not released, which keeps the stored pointers valid for the rest of the process.
Sdl2& api() {
    if (sdl2.loaded) return sdl2;
    void* library = loadedSdl2();
    if (!library) {
        std::fprintf(stderr, "virtual input: SDL2 is not loaded under SDL 1.2\n");
        std::abort();
    }
    load(library, sdl2.wasInit, "SDL_WasInit");
    load(library, sdl2.attach, "SDL_JoystickAttachVirtualEx");
    load(library, sdl2.detach, "SDL_JoystickDetachVirtual");
    load(library, sdl2.numJoysticks, "SDL_NumJoysticks");
    load(library, sdl2.deviceInstanceId, "SDL_JoystickGetDeviceInstanceID");
    load(library, sdl2.open, "SDL_JoystickOpen");
    load(library, sdl2.close, "SDL_JoystickClose");
    load(library, sdl2.setButton, "SDL_JoystickSetVirtualButton");
    load(library, sdl2.setAxis, "SDL_JoystickSetVirtualAxis");
    load(library, sdl2.setHat, "SDL_JoystickSetVirtualHat");
    load(library, sdl2.deviceGuid, "SDL_JoystickGetDeviceGUID");
    load(library, sdl2.guidString, "SDL_JoystickGetGUIDString");
    load(library, sdl2.addMapping, "SDL_GameControllerAddMapping");
    load(library, sdl2.pushEvent, "SDL_PushEvent");
    // Set last, once every lookup has succeeded; load() aborts on the first one that fails, so a
    // half-filled table is never returned.
    sdl2.loaded = true;
    return sdl2;
}

// The hat pad's layout as SDL's controller list would give it.
const char* const kHatPadMapping =
    "Virtual hat pad,a:b0,b:b1,x:b2,y:b3,back:b4,start:b5,leftstick:b6,leftshoulder:b7,"
    "rightshoulder:b8,guide:b9,dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8,leftx:a0,lefty:a1";

}  // namespace

// Asks without aborting, unlike api(), so a test can find out beforehand whether pads can be made.
// On Linux the lookup takes a reference to the library, which release() drops again.
bool VirtualPad::available() {
    void* library = loadedSdl2();
    if (!library) return false;
    bool found = symbol(library, "SDL_JoystickAttachVirtualEx") != nullptr;
    release(library);
    return found;
}

VirtualPad::VirtualPad(Layout layout) {
    if (layout == standard) {
        // The counts come as buttons, axes, hats: 15 buttons for numbers 0 to 14 and 6 axes for 0
        // to 5, as listed for this layout in the header.
        plugIn(kTypeGameController, 15, 6, 0);
        return;
    }
    if (layout == unmapped) {
        plugIn(kTypeUnknown, 4, 3, 0);
        return;
    }
    // SDL knows this pad only by a mapping for its GUID, which is known once
    // it is plugged in: plug it in, learn the GUID, pull it out, map it, and
    // plug it in again as a pad SDL recognises.
    plugIn(kTypeUnknown, 10, 2, 1);
    // A GUID is 16 bytes, so its text takes 32 hex digits and a terminating zero, 33 characters in
    // all.
    char guid[40];
    api().guidString(api().deviceGuid(deviceIndex()), guid, sizeof guid);
    pullOut();
    api().addMapping((std::string(guid) + "," + kHatPadMapping).c_str());
    // Uses the same arguments as the first time, so the pad comes back with the GUID that the
    // mapping was just added for.
    plugIn(kTypeUnknown, 10, 2, 1);
}

void VirtualPad::plugIn(Uint16 type, Uint16 buttons, Uint16 axes, Uint16 hats) {
    VirtualJoystickDesc desc;
    std::memset(&desc, 0, sizeof desc);
    desc.version = kDescVersion;
    desc.type = type;
    desc.nbuttons = buttons;
    desc.naxes = axes;
    desc.nhats = hats;
    // The two unknown types are told apart by their hats: none means the unmapped stick. The
    // product numbers are then 1 for the standard pad, 3 for the stick and 2 for the hat pad,
    // which keeps their GUIDs apart and the hat pad's mapping off the stick.
    const bool stick = type == kTypeUnknown && hats == 0;
    desc.name = type == kTypeGameController ? "Virtual test pad" : stick ? "Virtual stick" : "Virtual hat pad";
    // A USB maker's and product's number, as a real pad has.
    desc.vendorId = 0x1209;
    desc.productId = type == kTypeGameController ? 1 : stick ? 3 : 2;
    int index = api().attach(&desc);
    if (index < 0) {
        std::fprintf(stderr, "virtual input: the virtual pad was not attached\n");
        std::abort();
    }
    // A device index can shift when another pad comes or goes, while the instance id stays with
    // this pad. The id is what is kept, and deviceIndex() turns it back into an index when one is
    // needed.
    instance = api().deviceInstanceId(index);
}

VirtualPad::~VirtualPad() {
    // SDL_Quit has already pulled out every virtual pad.
    if (api().wasInit(kInitJoystick) == 0) return;
    pullOut();
}

// Gives -1 when no connected device has this pad's id, as after SDL has removed it.
int VirtualPad::deviceIndex() const {
    for (int i = 0; i < api().numJoysticks(); ++i)
        if (api().deviceInstanceId(i) == instance) return i;
    return -1;
}

void* VirtualPad::handle() {
    // Opened on the first input rather than in the constructor, then reused until pullOut() closes
    // it.
    if (!joystick) joystick = api().open(deviceIndex());
    return joystick;
}

void VirtualPad::button(int number, bool down) { api().setButton(handle(), number, down ? 1 : 0); }

void VirtualPad::axis(int number, int value) {
    // SDL axes run from -32768 to 32767; a value outside that range does not survive the cast.
    api().setAxis(handle(), number, static_cast<Sint16>(value));
}

void VirtualPad::hat(Uint8 value) { api().setHat(handle(), 0, value); }

void VirtualPad::pullOut() {
    // A second call does nothing, so a test may pull the pad out itself and still let the
    // destructor run.
    if (instance < 0) return;
    if (joystick) api().close(joystick);
    joystick = nullptr;
    // Must come before instance is reset, because deviceIndex() searches by it. A pad that SDL has
    // already dropped gives -1 and is not detached again.
    int index = deviceIndex();
    if (index >= 0) api().detach(index);
    instance = -1;
}

void virtualKey(int scancode, int keycode, bool down) {
    Event e;
    // Leaves the window, the modifiers and the repeat flag at zero: the event belongs to no window
    // and counts as a fresh press, not a repeat.
    std::memset(&e, 0, sizeof e);
    e.key.type = down ? kKeyDown : kKeyUp;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.scancode = scancode;
    e.key.sym = keycode;
    api().pushEvent(&e);
}
