// The desktop stand-in for the handheld: keyboard and gamepad as joystick 0,
// a scaled window, a fixed frame clock and the hand-back to the menu.
#include "platform/platform.h"

#include "platform/full_screen.h"
#include "platform/gamepads.h"

#include <SDL_mixer.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

// A desktop sound server underruns with the handheld's 64-sample chunks.
constexpr int kMinAudioChunk = 512;

struct KeyBinding {
    SDLKey key;
    int button;
};

const KeyBinding kKeys[] = {
    {SDLK_UP, button::up},          {SDLK_KP8, button::up},
    {SDLK_LEFT, button::left},      {SDLK_KP4, button::left},
    {SDLK_DOWN, button::down},      {SDLK_KP2, button::down},
    {SDLK_RIGHT, button::right},    {SDLK_KP6, button::right},
    {SDLK_KP7, button::upLeft},     {SDLK_KP9, button::upRight},
    {SDLK_KP1, button::downLeft},   {SDLK_KP3, button::downRight},
    {SDLK_RETURN, button::start},   {SDLK_KP_ENTER, button::start},
    {SDLK_ESCAPE, button::select},
    {SDLK_l, button::l},            {SDLK_r, button::r},
    {SDLK_a, button::a},            {SDLK_SPACE, button::a},
    {SDLK_b, button::b},            {SDLK_x, button::x},
    {SDLK_y, button::y},
    {SDLK_PLUS, button::volUp},     {SDLK_EQUALS, button::volUp},
    {SDLK_KP_PLUS, button::volUp},
    {SDLK_MINUS, button::volDown},  {SDLK_KP_MINUS, button::volDown},
    {SDLK_TAB, button::stickClick},
};

bool paced = true;
// The frame clock: tick n falls at clockStart + n * 1000 / kFramesPerSecond
// ms, exactly kFramesPerSecond ticks a second.
Uint32 clockStart = 0;
Uint32 ticksSinceStart = 0;

void restartClock() {
    clockStart = SDL_GetTicks();
    ticksSinceStart = 0;
}
std::function<void()> flipHook;
std::function<void(Uint32)> delayHook;
void (*closeHandler)() = nullptr;
bool closeRequested = false;

std::deque<SDL_Event> pending;  // translated events not yet handed out
bool scriptHeld[button::count] = {};
// Buttons pressed since the last flip: they read as down for one frame even
// when released before the frame read them, so no tap is lost.
bool pressedThisFrame[button::count] = {};

bool keyboardHeld(int b) {
    Uint8* keys = SDL_GetKeyState(nullptr);
    if (!keys) return false;
    for (const KeyBinding& k : kKeys)
        if (k.button == b && keys[k.key]) return true;
    return false;
}

void queueButton(int b, bool down) {
    if (b < 0 || b >= button::count) return;
    if (down) pressedThisFrame[b] = true;
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    e.jbutton.type = e.type;
    e.jbutton.which = 0;
    e.jbutton.button = static_cast<Uint8>(b);
    e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    pending.push_back(e);
}

// Turns one raw event into pad events (or acts on it); others are dropped.
void translate(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        closeRequested = true;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        SDLKey key = e.key.keysym.sym;
        bool down = e.type == SDL_KEYDOWN;
        if (down && (key == SDLK_F11 ||
                     (key == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
            fullScreen::toggle();
            break;
        }
        for (const KeyBinding& k : kKeys)
            if (k.key == key) queueButton(k.button, down);
        break;
    }
    default:
        break;
    }
}

bool dummyVideo() {
    char name[32] = "";
    return SDL_VideoDriverName(name, sizeof name) && std::strcmp(name, "dummy") == 0;
}

}  // namespace

struct Pad {
    int index;
};

namespace {
Pad theKeyboardPad{0};
bool padIsOpen = false;
}

namespace {
// ALSA writes every fault it meets while SDL looks for a sound device (no
// card, no default device) straight to standard error. Those are kept quiet
// while the audio starts; the game says once what came of it.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa(bool quiet) {
    // SDL opens the same library by the same name, so the handler is shared.
    static void* alsa = dlopen("libasound.so.2", RTLD_NOW);
    if (!alsa) return;
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(quiet ? ignoreAlsaError : nullptr);
}
}  // namespace

int platformInit(Uint32 flags) {
    // Sharp pixels when the picture is scaled up; sdl12-compat reads this
    // when SDL starts, not when the window opens.
    setenv("SDL12COMPAT_SCALE_METHOD", "nearest", 1);
    return SDL_Init(flags);
}

SDL_Surface* platformSetVideoMode(int width, int height, int bpp, Uint32 flags) {
    if (!dummyVideo()) {
        const SDL_VideoInfo* info = SDL_GetVideoInfo();
        int scale = 1;
        if (info && info->current_w > 0 && info->current_h > 0) {
            // Leave room for the window frame and the desktop's panels.
            scale = std::min(info->current_w * 9 / 10 / width, info->current_h * 9 / 10 / height);
            scale = std::max(scale, 1);
        }
        std::string factor = std::to_string(scale);
        setenv("SDL12COMPAT_WINDOW_SCALING", factor.c_str(), 1);
    }
    SDL_Surface* s = SDL_SetVideoMode(width, height, bpp, flags);
    if (s) SDL_WM_SetCaption("Pentavale", "Pentavale");
    restartClock();
    return s;
}

int platformFlip(SDL_Surface* surface) {
    int result = SDL_Flip(surface);
    if (paced) {
        // Wait for the next tick of a fixed clock; after a long stall the
        // clock restarts rather than rushing frames to catch up.
        const Uint32 now = SDL_GetTicks();
        ++ticksSinceStart;
        const Uint32 nextTick = clockStart + Uint32(Uint64(ticksSinceStart) * 1000 / kFramesPerSecond);
        if (static_cast<Sint32>(nextTick - now) > 0)
            SDL_Delay(nextTick - now);
        else if (static_cast<Sint32>(now - nextTick) > 4 * 1000 / kFramesPerSecond)
            restartClock();
    }
    std::fill(std::begin(pressedThisFrame), std::end(pressedThisFrame), false);
    if (flipHook) flipHook();
    return result;
}

void platformDelay(Uint32 ms) {
    if (delayHook)
        delayHook(ms);
    else
        SDL_Delay(ms);
    restartClock();
}

int platformOpenAudio(int frequency, Uint16 format, int channels, int chunkSize) {
    quietAlsa(true);
    int result = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (result == 0) result = Mix_OpenAudio(frequency, format, channels, std::max(chunkSize, kMinAudioChunk));
    quietAlsa(false);
    return result;
}

int platformPollEvent(SDL_Event* event) {
    SDL_Event raw;
    while (pending.empty() && SDL_PollEvent(&raw)) translate(raw);
    gamepads::drain([](int b, bool down) { queueButton(b, down); });
    if (closeRequested && closeHandler) closeHandler();
    if (pending.empty()) return 0;
    if (event) *event = pending.front();
    pending.pop_front();
    return 1;
}

void platformSetCloseHandler(void (*handler)()) { closeHandler = handler; }

// A desktop game always ends through its shutdown (a signal arrives as a
// window close), which saves the settings itself.
void platformSetSaveHandler(void (*)()) {}

void platformHandBack() {
    sync();
    if (chdir("/usr/gp2x") != 0) {
        // No console menu here: the program simply ends.
    }
    execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", static_cast<char*>(nullptr));
}

Pad* padOpen(int index) {
    if (index != 0) return nullptr;
    // The keyboard is always there; every gamepad, now or later, joins it.
    gamepads::open();
    padIsOpen = true;
    return &theKeyboardPad;
}

bool padOpened(int index) { return index == 0 && padIsOpen; }

void padClose(Pad* pad) {
    if (pad != &theKeyboardPad || !padIsOpen) return;
    gamepads::close();
    padIsOpen = false;
}

int padGetButton(Pad* pad, int b) {
    if (!pad || b < 0 || b >= button::count) return 0;
    return scriptHeld[b] || pressedThisFrame[b] || keyboardHeld(b) || gamepads::held(b);
}

void platformSetPaced(bool p) { paced = p; }
void platformSetFlipHook(std::function<void()> hook) { flipHook = std::move(hook); }
void platformSetDelayHook(std::function<void(Uint32)> hook) { delayHook = std::move(hook); }

void padScriptPress(int b) { queueButton(b, true); }

void padScriptHold(int b, bool held) {
    if (b >= 0 && b < button::count) scriptHeld[b] = held;
}

void padScriptReset() {
    pending.clear();
    std::fill(std::begin(scriptHeld), std::end(scriptHeld), false);
    std::fill(std::begin(pressedThisFrame), std::end(pressedThisFrame), false);
    closeRequested = false;
}
