// The browser stand-in for the handheld: SDL2 under Emscripten, the keyboard
// and the browser's gamepads as joystick 0, the 16-bit screen shown on the
// page's canvas, a 30 Hz frame clock that yields to the browser, settings
// kept in the browser's storage and a closing card instead of the menu.
#include "platform/platform.h"

#include <SDL_mixer.h>
#include <emscripten.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/pad_layout.h"

// The table follows SDL2's game-controller numbering up to the d-pad.
static_assert(kGamepadButtonCount == SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1);

namespace {

// The browser's audio runs on the page's own thread: a larger buffer rides
// out a slow frame.
constexpr int kMinAudioChunk = 2048;
// How often the settings file is looked at for changes to keep.
constexpr int kSettingsCheckFrames = 15;
const char kSettingsFile[] = "/settings.dat";

struct KeyBinding {
    SDL_Keycode key;
    int button;
};

// The same keys as on the desktop.
const KeyBinding kKeys[] = {
    {SDLK_UP, button::up},          {SDLK_KP_8, button::up},
    {SDLK_LEFT, button::left},      {SDLK_KP_4, button::left},
    {SDLK_DOWN, button::down},      {SDLK_KP_2, button::down},
    {SDLK_RIGHT, button::right},    {SDLK_KP_6, button::right},
    {SDLK_KP_7, button::upLeft},    {SDLK_KP_9, button::upRight},
    {SDLK_KP_1, button::downLeft},  {SDLK_KP_3, button::downRight},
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

SDL_Window* window = nullptr;
SDL_Surface* shown = nullptr;       // the 16-bit screen the game draws on
std::vector<Uint32> colourOf;       // 16-bit pixel to the canvas's pixel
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

std::deque<SDL_Event> pending;
bool scriptHeld[button::count] = {};
// Buttons pressed since the last flip read as down for one frame even when
// released before the frame read them, so no tap is lost.
bool pressedThisFrame[button::count] = {};

struct Gamepad {
    SDL_GameController* controller;
    SDL_JoystickID id;
    int stickDirection;
};
std::vector<Gamepad> gamepads;

// Input the page scripts frame by frame (the browser tests use it).
struct ScriptFrame {
    Uint32 held;
    std::vector<int> presses;
};
std::deque<ScriptFrame> scriptFrames;
bool scriptRunning = false;

int frameCount = 0;
std::string keptSettings;
void (*saveHandler)() = nullptr;

bool keyboardHeld(int b) {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    if (!keys) return false;
    for (const KeyBinding& k : kKeys)
        if (k.button == b && keys[SDL_GetScancodeFromKey(k.key)]) return true;
    return false;
}

int stickOf(SDL_GameController* c) {
    return stickButton(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
                       SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
}

bool gamepadHeld(int b) {
    for (const Gamepad& g : gamepads) {
        for (int j = 0; j < kGamepadButtonCount; ++j)
            if (kGamepadButtons[j] == b &&
                SDL_GameControllerGetButton(g.controller, static_cast<SDL_GameControllerButton>(j)))
                return true;
        if (stickOf(g.controller) == b) return true;
    }
    return false;
}

void queueButton(int b, bool down) {
    if (b < 0 || b >= button::count) return;
    if (down) pressedThisFrame[b] = true;
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    e.jbutton.which = 0;
    e.jbutton.button = static_cast<Uint8>(b);
    e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    pending.push_back(e);
}

Gamepad* gamepadById(SDL_JoystickID id) {
    for (Gamepad& g : gamepads)
        if (g.id == id) return &g;
    return nullptr;
}

void addGamepad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        const char* name = SDL_GameControllerNameForIndex(deviceIndex);
        std::fprintf(stderr, "pentavale: the gamepad \"%s\" cannot be used (%s); play on with the keyboard or another pad\n",
                     name ? name : "?", SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    if (gamepadById(id)) {
        SDL_GameControllerClose(c);  // already open: one more reference dropped
        return;
    }
    gamepads.push_back({c, id, -1});
}

void removeGamepad(SDL_JoystickID id) {
    for (auto it = gamepads.begin(); it != gamepads.end(); ++it)
        if (it->id == id) {
            queueButton(it->stickDirection, false);
            SDL_GameControllerClose(it->controller);
            gamepads.erase(it);
            return;
        }
}

void translate(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        closeRequested = true;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (e.key.repeat) break;
        for (const KeyBinding& k : kKeys)
            if (k.key == e.key.keysym.sym) queueButton(k.button, e.type == SDL_KEYDOWN);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        addGamepad(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        removeGamepad(e.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (gamepadById(e.cbutton.which) && e.cbutton.button < kGamepadButtonCount)
            queueButton(kGamepadButtons[e.cbutton.button], e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION: {
        Gamepad* g = gamepadById(e.caxis.which);
        if (!g || e.caxis.axis > SDL_CONTROLLER_AXIS_LEFTY) break;
        int now = stickOf(g->controller);
        if (now == g->stickDirection) break;
        queueButton(g->stickDirection, false);
        queueButton(now, true);
        g->stickDirection = now;
        break;
    }
    default:
        break;
    }
}

// Copies the 16-bit screen to the canvas, each colour widened as SDL widens
// it on the desktop.
void present() {
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target || !shown || target->format->BytesPerPixel != 4) return;
    if (colourOf.empty()) {
        colourOf.resize(65536);
        for (Uint32 p = 0; p < 65536; ++p) {
            Uint8 r, g, b;
            SDL_GetRGB(p, shown->format, &r, &g, &b);
            colourOf[p] = SDL_MapRGB(target->format, r, g, b);
        }
    }
    const int w = std::min(shown->w, target->w), h = std::min(shown->h, target->h);
    for (int y = 0; y < h; ++y) {
        const Uint16* from = reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(shown->pixels) + y * shown->pitch);
        Uint32* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
        for (int x = 0; x < w; ++x) to[x] = colourOf[from[x]];
    }
    SDL_UpdateWindowSurface(window);
}

// The settings file lives in the page's memory; a changed one is copied to
// the browser's storage, from where the page puts it back on the next visit.
void keepSettings() {
    std::ifstream in(kSettingsFile, std::ios::binary);
    if (!in) return;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text == keptSettings) return;
    keptSettings = text;
    EM_ASM({
        try {
            localStorage.setItem("pentavale-settings", UTF8ToString($0));
        } catch (e) {
            console.warn("Pentavale: the settings cannot be kept in this browser's storage");
        }
    }, keptSettings.c_str());
}

void applyScriptFrame() {
    if (scriptFrames.empty()) {
        if (scriptRunning) {
            std::fill(std::begin(scriptHeld), std::end(scriptHeld), false);
            scriptRunning = false;
        }
        return;
    }
    ScriptFrame f = scriptFrames.front();
    scriptFrames.pop_front();
    scriptRunning = true;
    for (int b = 0; b < button::count; ++b) scriptHeld[b] = (f.held >> b) & 1;
    for (int b : f.presses) queueButton(b, true);
}

}  // namespace

struct Pad {
    int index;
};

namespace {
Pad theKeyboardPad{0};
bool padIsOpen = false;
}

// The page's hooks into the running game.
extern "C" {
EMSCRIPTEN_KEEPALIVE int pvFrameCount() { return frameCount; }
// Queues one frame of scripted input holding the buttons of `held` (bit n
// is button n); pvScriptPress adds a press to the frame queued last.
EMSCRIPTEN_KEEPALIVE void pvScriptFrame(Uint32 held) { scriptFrames.push_back({held, {}}); }
EMSCRIPTEN_KEEPALIVE void pvScriptPress(int b) {
    if (!scriptFrames.empty() && b >= 0 && b < button::count) scriptFrames.back().presses.push_back(b);
}
EMSCRIPTEN_KEEPALIVE int pvScriptFramesLeft() { return static_cast<int>(scriptFrames.size()); }
// The page is hidden or being left.
EMSCRIPTEN_KEEPALIVE void pvPageHidden() {
    if (saveHandler) saveHandler();
    keepSettings();
}
}

int platformInit(Uint32 flags) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    int result = SDL_Init(flags | ((flags & SDL_INIT_JOYSTICK) ? SDL_INIT_GAMECONTROLLER : 0));
    std::ifstream in(kSettingsFile, std::ios::binary);
    if (in) keptSettings.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return result;
}

SDL_Surface* platformSetVideoMode(int width, int height, int bpp, Uint32 flags) {
    if (bpp != 16) return nullptr;  // the game draws in 16 bits only
    window = SDL_CreateWindow("Pentavale", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
    if (!window) return nullptr;
    shown = SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, SDL_PIXELFORMAT_RGB565);
    restartClock();
    return shown;
}

int platformFlip(SDL_Surface* surface) {
    if (surface == shown) present();
    ++frameCount;
    if (frameCount % kSettingsCheckFrames == 0) keepSettings();
    // Always hand the page back to the browser for a moment, so it can paint
    // and deliver input; then wait for the next tick of the clock.
    Uint32 wait = 0;
    if (paced) {
        // After a long stall the clock restarts rather than rushing frames.
        const Uint32 now = SDL_GetTicks();
        ++ticksSinceStart;
        const Uint32 nextTick = clockStart + Uint32(Uint64(ticksSinceStart) * 1000 / kFramesPerSecond);
        if (static_cast<Sint32>(nextTick - now) > 0)
            wait = nextTick - now;
        else if (static_cast<Sint32>(now - nextTick) > 4 * 1000 / kFramesPerSecond)
            restartClock();
    }
    emscripten_sleep(wait);
    std::fill(std::begin(pressedThisFrame), std::end(pressedThisFrame), false);
    applyScriptFrame();
    if (flipHook) flipHook();
    return 0;
}

void platformDelay(Uint32 ms) {
    if (delayHook)
        delayHook(ms);
    else
        emscripten_sleep(ms);
    restartClock();
}

int platformOpenAudio(int frequency, Uint16 format, int channels, int chunkSize) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return -1;
    return Mix_OpenAudio(frequency, format, channels, std::max(chunkSize, kMinAudioChunk));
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

// A tab can be closed, or hidden and then discarded, with no shutdown: the
// game saves when the page is hidden or left, and the saved file goes
// straight to the browser's storage.
void platformSetSaveHandler(void (*handler)()) {
    const bool first = !saveHandler;
    saveHandler = handler;
    if (!first) return;
    EM_ASM({
        var save = function() { Module["_pvPageHidden"](); };
        document.addEventListener("visibilitychange", function() {
            if (document.visibilityState === "hidden") save();
        });
        window.addEventListener("pagehide", save);
    });
}

// The page's data is preloaded at the root of the browser's file system.
void platformEnterGameFolder() {
    if (chdir("/") != 0) {
        // Cannot happen in the page's own file system; the game stays where it is.
    }
}

std::string platformSettingsFile() { return kSettingsFile; }

// No menu to return to: the settings are kept and the page says goodbye.
void platformHandBack() {
    keepSettings();
    EM_ASM({
        if (Module["onGameEnd"]) Module["onGameEnd"]();
    });
}

Pad* padOpen(int index) {
    if (index != 0) return nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) addGamepad(i);
    padIsOpen = true;
    return &theKeyboardPad;
}

bool padOpened(int index) { return index == 0 && padIsOpen; }

void padClose(Pad* pad) {
    if (pad != &theKeyboardPad || !padIsOpen) return;
    for (Gamepad& g : gamepads) SDL_GameControllerClose(g.controller);
    gamepads.clear();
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
    scriptFrames.clear();
    std::fill(std::begin(scriptHeld), std::end(scriptHeld), false);
    std::fill(std::begin(pressedThisFrame), std::end(pressedThisFrame), false);
    closeRequested = false;
}
