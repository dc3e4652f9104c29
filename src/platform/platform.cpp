// The desktop stand-in for the handheld: keyboard and gamepad as joystick 0,
// a scaled window, a fixed frame clock and the hand-back to the menu.
#include "platform/platform.h"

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
// A stick deflection past this counts as a held direction.
constexpr int kStickThreshold = 16000;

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

// Gamepad buttons in the layout SDL's game controller mapping gives every
// known pad; face buttons go to the handheld's button at the same position
// (its A is on the left, B right, X bottom, Y top).
const int kGamepadButtons[] = {
    button::x,           // south
    button::b,           // east
    button::a,           // west
    button::y,           // north
    button::select,      // back
    -1,                  // guide
    button::start,       // start
    button::stickClick,  // left stick click
    -1,                  // right stick click
    button::l,           // left shoulder
    button::r,           // right shoulder
    button::up,          // d-pad
    button::down,
    button::left,
    button::right,
};
constexpr int kGamepadButtonCount = sizeof(kGamepadButtons) / sizeof(kGamepadButtons[0]);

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

std::vector<SDL_Joystick*> gamepads;
// Direction last reported by each gamepad's stick and hat, so a change
// becomes presses and releases.
std::vector<int> stickDirection;
std::vector<int> hatDirection;

bool keyboardHeld(int b) {
    Uint8* keys = SDL_GetKeyState(nullptr);
    if (!keys) return false;
    for (const KeyBinding& k : kKeys)
        if (k.button == b && keys[k.key]) return true;
    return false;
}

// The handheld's direction button for a stick position, or -1 at rest.
int stickButton(int x, int y) {
    bool l = x < -kStickThreshold, r = x > kStickThreshold;
    bool u = y < -kStickThreshold, d = y > kStickThreshold;
    if (u && l) return button::upLeft;
    if (u && r) return button::upRight;
    if (d && l) return button::downLeft;
    if (d && r) return button::downRight;
    if (u) return button::up;
    if (d) return button::down;
    if (l) return button::left;
    if (r) return button::right;
    return -1;
}

int hatButton(Uint8 hat) {
    switch (hat) {
    case SDL_HAT_UP: return button::up;
    case SDL_HAT_DOWN: return button::down;
    case SDL_HAT_LEFT: return button::left;
    case SDL_HAT_RIGHT: return button::right;
    case SDL_HAT_LEFTUP: return button::upLeft;
    case SDL_HAT_RIGHTUP: return button::upRight;
    case SDL_HAT_LEFTDOWN: return button::downLeft;
    case SDL_HAT_RIGHTDOWN: return button::downRight;
    default: return -1;
    }
}

bool gamepadHeld(int b) {
    for (size_t i = 0; i < gamepads.size(); ++i) {
        SDL_Joystick* pad = gamepads[i];
        int n = std::min(SDL_JoystickNumButtons(pad), kGamepadButtonCount);
        for (int j = 0; j < n; ++j)
            if (kGamepadButtons[j] == b && SDL_JoystickGetButton(pad, j)) return true;
        if (SDL_JoystickNumAxes(pad) >= 2 &&
            stickButton(SDL_JoystickGetAxis(pad, 0), SDL_JoystickGetAxis(pad, 1)) == b)
            return true;
        if (SDL_JoystickNumHats(pad) >= 1 && hatButton(SDL_JoystickGetHat(pad, 0)) == b)
            return true;
    }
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

// A direction that moved from `was` to `now`: release the old, press the new.
void queueDirectionChange(int& was, int now) {
    if (was == now) return;
    queueButton(was, false);
    queueButton(now, true);
    was = now;
}

int gamepadIndex(Uint8 which) {
    for (size_t i = 0; i < gamepads.size(); ++i)
        if (SDL_JoystickIndex(gamepads[i]) == which) return static_cast<int>(i);
    return -1;
}

void toggleFullScreen() {
    if (SDL_Surface* s = SDL_GetVideoSurface()) SDL_WM_ToggleFullScreen(s);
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
            toggleFullScreen();
            break;
        }
        for (const KeyBinding& k : kKeys)
            if (k.key == key) queueButton(k.button, down);
        break;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (gamepadIndex(e.jbutton.which) >= 0 && e.jbutton.button < kGamepadButtonCount)
            queueButton(kGamepadButtons[e.jbutton.button], e.type == SDL_JOYBUTTONDOWN);
        break;
    case SDL_JOYAXISMOTION: {
        int i = gamepadIndex(e.jaxis.which);
        if (i < 0 || e.jaxis.axis > 1) break;
        SDL_Joystick* pad = gamepads[i];
        queueDirectionChange(stickDirection[i],
                             stickButton(SDL_JoystickGetAxis(pad, 0), SDL_JoystickGetAxis(pad, 1)));
        break;
    }
    case SDL_JOYHATMOTION: {
        int i = gamepadIndex(e.jhat.which);
        if (i < 0 || e.jhat.hat != 0) break;
        queueDirectionChange(hatDirection[i], hatButton(e.jhat.value));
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
// from start-up until the device is opened; the game says once what came of it.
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
    if (flags & SDL_INIT_AUDIO) quietAlsa(true);
    // Pads report the same layout whatever their make; a window in the
    // background still hears them.
    setenv("SDL12COMPAT_USE_GAME_CONTROLLERS", "1", 0);
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 0);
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
        setenv("SDL12COMPAT_SCALE_METHOD", "nearest", 1);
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
    const int result = Mix_OpenAudio(frequency, format, channels, std::max(chunkSize, kMinAudioChunk));
    quietAlsa(false);
    return result;
}

int platformPollEvent(SDL_Event* event) {
    SDL_Event raw;
    while (pending.empty() && SDL_PollEvent(&raw)) translate(raw);
    if (closeRequested && closeHandler) closeHandler();
    if (pending.empty()) return 0;
    if (event) *event = pending.front();
    pending.pop_front();
    return 1;
}

void platformSetCloseHandler(void (*handler)()) { closeHandler = handler; }

void platformHandBack() {
    sync();
    if (chdir("/usr/gp2x") != 0) {
        // No console menu here: the program simply ends.
    }
    execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", static_cast<char*>(nullptr));
}

Pad* padOpen(int index) {
    if (index != 0) return nullptr;
    // The keyboard is always there; every gamepad found joins it.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_Joystick* pad = SDL_JoystickOpen(i)) {
            gamepads.push_back(pad);
            stickDirection.push_back(-1);
            hatDirection.push_back(-1);
        }
    padIsOpen = true;
    return &theKeyboardPad;
}

bool padOpened(int index) { return index == 0 && padIsOpen; }

void padClose(Pad* pad) {
    if (pad != &theKeyboardPad || !padIsOpen) return;
    for (SDL_Joystick* g : gamepads) SDL_JoystickClose(g);
    gamepads.clear();
    stickDirection.clear();
    hatDirection.clear();
    padIsOpen = false;
}

int padGetButton(Pad* pad, int b) {
    if (!pad || b < 0 || b >= button::count) return 0;
    return scriptHeld[b] || pressedThisFrame[b] || keyboardHeld(b) || gamepadHeld(b);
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
