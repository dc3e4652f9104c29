// Virtual gamepads and key presses made in SDL2's own input layer, the SDL2
// every build of the game links.
#include "virtual_input.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The hat pad's layout as SDL's controller list would give it.
const char* const kHatPadMapping =
    "Virtual hat pad,a:b0,b:b1,x:b2,y:b3,back:b4,start:b5,leftstick:b6,leftshoulder:b7,"
    "rightshoulder:b8,guide:b9,dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8,leftx:a0,lefty:a1";

}  // namespace

VirtualPad::VirtualPad(Layout layout) {
    if (layout == standard) {
        plugIn(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 15, 6, 0);
        return;
    }
    if (layout == unmapped) {
        plugIn(SDL_JOYSTICK_TYPE_UNKNOWN, 4, 3, 0);
        return;
    }
    // SDL knows this pad only by a mapping for its GUID, which is known once
    // it is plugged in: plug it in, learn the GUID, pull it out, map it, and
    // plug it in again as a pad SDL recognises.
    plugIn(SDL_JOYSTICK_TYPE_UNKNOWN, 10, 2, 1);
    char guid[40];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex()), guid, sizeof guid);
    pullOut();
    SDL_GameControllerAddMapping((std::string(guid) + "," + kHatPadMapping).c_str());
    plugIn(SDL_JOYSTICK_TYPE_UNKNOWN, 10, 2, 1);
}

void VirtualPad::plugIn(Uint16 type, Uint16 buttons, Uint16 axes, Uint16 hats) {
    SDL_VirtualJoystickDesc desc;
    std::memset(&desc, 0, sizeof desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = type;
    desc.nbuttons = buttons;
    desc.naxes = axes;
    desc.nhats = hats;
    const bool stick = type == SDL_JOYSTICK_TYPE_UNKNOWN && hats == 0;
    const bool standard = type == SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.name = standard ? "Virtual test pad" : stick ? "Virtual stick" : "Virtual hat pad";
    // A USB maker's and product's number, as a real pad has.
    desc.vendor_id = 0x1209;
    desc.product_id = standard ? 1 : stick ? 3 : 2;
    int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        std::fprintf(stderr, "virtual input: the virtual pad was not attached\n");
        std::abort();
    }
    instance = SDL_JoystickGetDeviceInstanceID(index);
}

VirtualPad::~VirtualPad() {
    // SDL_Quit has already pulled out every virtual pad.
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return;
    pullOut();
}

int VirtualPad::deviceIndex() const {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == instance) return i;
    return -1;
}

SDL_Joystick* VirtualPad::handle() {
    if (!joystick) joystick = SDL_JoystickOpen(deviceIndex());
    return joystick;
}

void VirtualPad::button(int number, bool down) {
    SDL_JoystickSetVirtualButton(handle(), number, down ? 1 : 0);
}

void VirtualPad::axis(int number, int value) {
    SDL_JoystickSetVirtualAxis(handle(), number, static_cast<Sint16>(value));
}

void VirtualPad::hat(Uint8 value) { SDL_JoystickSetVirtualHat(handle(), 0, value); }

void VirtualPad::pullOut() {
    if (instance < 0) return;
    if (joystick) SDL_JoystickClose(joystick);
    joystick = nullptr;
    int index = deviceIndex();
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    instance = -1;
}

void virtualKey(int scancode, int keycode, bool down) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    e.key.keysym.sym = keycode;
    SDL_PushEvent(&e);
}
