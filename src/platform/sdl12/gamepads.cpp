// Gamepads read through SDL2's game-controller layer, the one sdl12-compat
// runs on: every known make reports the same layout, pads can be plugged in
// and pulled out while the game runs, and every change arrives as an event.
//
// The SDL 1.2 API cannot do this: it sees only the pads present at SDL_Init,
// and under sdl12-compat its game-controller mode sends no button events at
// all, because SDL2 makes controller events only once its game-controller
// subsystem is initialised, which sdl12-compat never does. So SDL2 is reached
// directly, through the library already loaded in the process.
#include "platform/sdl12/gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/core.h"
#include "platform/pad_layout.h"
#include "platform/platform.h"
#include "platform/sdl12/sdl2.h"

namespace {

constexpr int kAxisLeftX = 0, kAxisLeftY = 1;

// The few SDL2 values used here; SDL2 keeps them fixed across its versions.
constexpr Uint32 kInitGameController = 0x2000;
constexpr Uint32 kControllerAxisMotion = 0x650;
constexpr Uint32 kControllerButtonDown = 0x651;
constexpr Uint32 kControllerDeviceAdded = 0x653;
constexpr Uint32 kControllerDeviceRemoved = 0x654;
constexpr int kHintDefaultPriority = 0;

// The start of SDL2's controller events (axis motion 0x650, button down and
// up, pad added and removed 0x654): type, time stamp, pad, then the button or
// axis number and, for an axis, its value at byte 16.
struct ControllerEvent {
    Uint32 type;
    Uint32 timestamp;
    Sint32 which;
    Uint8 number;
    Uint8 state;
    Uint8 padding[2];
    Sint16 value;
};

using Controller = void;
using EventWatch = int (*)(void* userdata, void* event);

struct Sdl2 {
    int (*initSubSystem)(Uint32);
    void (*quitSubSystem)(Uint32);
    int (*setHintWithPriority)(const char*, const char*, int);
    void (*addEventWatch)(EventWatch, void*);
    void (*delEventWatch)(EventWatch, void*);
    int (*numJoysticks)();
    int (*isGameController)(int);
    Sint32 (*deviceInstanceId)(int);
    Controller* (*controllerOpen)(int);
    void (*controllerClose)(Controller*);
    Uint8 (*controllerButton)(Controller*, int);
    Sint16 (*controllerAxis)(Controller*, int);
    const char* (*joystickName)(int);
    const char* (*getError)();
    int (*controllerType)(Controller*);  // null before SDL 2.0.12: pads count as Xbox pads
} sdl2;

bool loadSdl2() {
    return sdl2Load(sdl2.initSubSystem, "SDL_InitSubSystem") &&
           sdl2Load(sdl2.quitSubSystem, "SDL_QuitSubSystem") &&
           sdl2Load(sdl2.setHintWithPriority, "SDL_SetHintWithPriority") &&
           sdl2Load(sdl2.addEventWatch, "SDL_AddEventWatch") &&
           sdl2Load(sdl2.delEventWatch, "SDL_DelEventWatch") &&
           sdl2Load(sdl2.numJoysticks, "SDL_NumJoysticks") &&
           sdl2Load(sdl2.isGameController, "SDL_IsGameController") &&
           sdl2Load(sdl2.deviceInstanceId, "SDL_JoystickGetDeviceInstanceID") &&
           sdl2Load(sdl2.controllerOpen, "SDL_GameControllerOpen") &&
           sdl2Load(sdl2.controllerClose, "SDL_GameControllerClose") &&
           sdl2Load(sdl2.controllerButton, "SDL_GameControllerGetButton") &&
           sdl2Load(sdl2.controllerAxis, "SDL_GameControllerGetAxis") &&
           sdl2Load(sdl2.joystickName, "SDL_JoystickNameForIndex") &&
           sdl2Load(sdl2.getError, "SDL_GetError") &&
           (sdl2Load(sdl2.controllerType, "SDL_GameControllerGetType"), true);
}

// One open pad and what it has reported so far.
struct Gamepad {
    Controller* controller;
    Sint32 id;
    bool down[kGamepadButtonCount];
    int x, y;
    int stick;  // the direction the stick reports, or -1
    InputKind kind;  // how its buttons are labelled
};

std::vector<Gamepad> pads;
bool started = false;
// Pads that could not be used, each said once while plugged in.
std::vector<Sint32> refused;
// How many joysticks SDL listed when last looked at: a joystick SDL has no
// pad layout for sends no pad event when it comes or goes.
int listed = 0;

// Controller events as SDL2 pushes them, until drain() hands them over.
std::mutex arrivedLock;
std::vector<ControllerEvent> arrived;

int watch(void*, void* event) {
    ControllerEvent e;
    std::memcpy(&e, event, sizeof e);
    if (e.type >= kControllerAxisMotion && e.type <= kControllerDeviceRemoved) {
        std::lock_guard<std::mutex> lock(arrivedLock);
        arrived.push_back(e);
    }
    return 0;
}

Gamepad* find(Sint32 id) {
    for (Gamepad& pad : pads)
        if (pad.id == id) return &pad;
    return nullptr;
}

// Opens every pad SDL2 lists that is not open yet; what it already holds
// counts as held, without a press. A pad that cannot be used is said once;
// the keyboard and the other pads go on.
void openPresent() {
    listed = sdl2.numJoysticks();
    std::vector<Sint32> present;
    for (int i = 0; i < listed; ++i) present.push_back(sdl2.deviceInstanceId(i));
    refused.erase(std::remove_if(refused.begin(), refused.end(),
                                 [&](Sint32 id) {
                                     return std::find(present.begin(), present.end(), id) == present.end();
                                 }),
                  refused.end());
    for (int i = 0; i < listed; ++i) {
        const Sint32 id = sdl2.deviceInstanceId(i);
        if (find(id) || std::find(refused.begin(), refused.end(), id) != refused.end()) continue;
        Controller* c = sdl2.isGameController(i) ? sdl2.controllerOpen(i) : nullptr;
        if (!c) {
            const char* name = sdl2.joystickName(i);
            std::fprintf(stderr, "pentavale: the gamepad \"%s\" cannot be used (%s); play on with the keyboard or another pad\n",
                         name ? name : "?",
                         sdl2.isGameController(i) ? sdl2.getError() : "SDL knows no button layout for it");
            refused.push_back(id);
            continue;
        }
        Gamepad pad{c, id, {}, 0, 0, -1, padKindOfType(sdl2.controllerType ? sdl2.controllerType(c) : 0)};
        for (int j = 0; j < kGamepadButtonCount; ++j) pad.down[j] = sdl2.controllerButton(c, j) != 0;
        pad.x = sdl2.controllerAxis(c, kAxisLeftX);
        pad.y = sdl2.controllerAxis(c, kAxisLeftY);
        pad.stick = stickButton(pad.x, pad.y);
        pads.push_back(pad);
    }
}

void report(void (*to)(int, bool), int b, bool down) {
    if (b >= 0) to(b, down);
}

void pullOut(Sint32 id, void (*to)(int, bool)) {
    Gamepad* pad = find(id);
    if (!pad) return;
    for (int j = 0; j < kGamepadButtonCount; ++j)
        if (pad->down[j]) report(to, kGamepadButtons[j], false);
    report(to, pad->stick, false);
    sdl2.controllerClose(pad->controller);
    pads.erase(pads.begin() + (pad - pads.data()));
}

}  // namespace

namespace gamepads {

bool open() {
    if (started) return true;
    if (!loadSdl2()) {
        std::fprintf(stderr, "Gamepads are not read: SDL2 was not found under the SDL 1.2 library.\n");
        return false;
    }
    // A window in the background still hears the pads, and the face buttons
    // go by position on Nintendo pads too (SDL names those by their labels).
    sdl2.setHintWithPriority("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", kHintDefaultPriority);
    sdl2.setHintWithPriority("SDL_GAMECONTROLLER_USE_BUTTON_LABELS", "0", kHintDefaultPriority);
    if (sdl2.initSubSystem(kInitGameController) != 0) {
        std::fprintf(stderr, "Gamepads are not read: SDL2's game controller support did not start.\n");
        return false;
    }
    sdl2.addEventWatch(watch, nullptr);
    openPresent();
    started = true;
    return true;
}

void close() {
    if (!started) return;
    sdl2.delEventWatch(watch, nullptr);
    for (Gamepad& pad : pads) sdl2.controllerClose(pad.controller);
    pads.clear();
    refused.clear();
    {
        std::lock_guard<std::mutex> lock(arrivedLock);
        arrived.clear();
    }
    sdl2.quitSubSystem(kInitGameController);
    started = false;
}

void drain(void (*to)(int button, bool down)) {
    if (!started) return;
    std::vector<ControllerEvent> batch;
    {
        std::lock_guard<std::mutex> lock(arrivedLock);
        batch.swap(arrived);
    }
    if (sdl2.numJoysticks() != listed) openPresent();
    for (const ControllerEvent& e : batch) {
        if (e.type == kControllerDeviceAdded) {
            openPresent();
            continue;
        }
        if (e.type == kControllerDeviceRemoved) {
            pullOut(e.which, to);
            continue;
        }
        Gamepad* pad = find(e.which);
        if (!pad) continue;
        if (e.type == kControllerAxisMotion) {
            // The stick's direction is settled once the whole batch is in,
            // so a diagonal never passes through one of its two sides.
            if (e.number == kAxisLeftX) pad->x = e.value;
            if (e.number == kAxisLeftY) pad->y = e.value;
        } else if (e.number < kGamepadButtonCount) {
            bool down = e.type == kControllerButtonDown;
            if (pad->down[e.number] == down) continue;
            pad->down[e.number] = down;
            if (down && kGamepadButtons[e.number] >= 0) core::usedInput(pad->kind);
            report(to, kGamepadButtons[e.number], down);
        }
    }
    for (Gamepad& pad : pads) {
        int now = stickButton(pad.x, pad.y);
        if (now == pad.stick) continue;
        report(to, pad.stick, false);
        report(to, now, true);
        if (now >= 0) core::usedInput(pad.kind);
        pad.stick = now;
    }
}

bool held(int b) {
    for (const Gamepad& pad : pads) {
        if (pad.stick == b) return true;
        for (int j = 0; j < kGamepadButtonCount; ++j)
            if (pad.down[j] && kGamepadButtons[j] == b) return true;
    }
    return false;
}

}  // namespace gamepads
