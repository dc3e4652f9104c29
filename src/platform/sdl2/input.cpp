// Keys and game controllers through SDL2: the key table's keys, and every
// controller SDL knows, by the shared pad layout.
#include "platform/sdl2/input.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/core.h"
#include "platform/pad_layout.h"

// The table follows SDL2's game-controller numbering up to the d-pad.
static_assert(kGamepadButtonCount == SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1);

namespace {

struct Gamepad {
    SDL_GameController* controller;
    SDL_JoystickID id;
    int stickDirection;  // the direction the stick holds, or -1
    InputKind kind;      // how its buttons are labelled
};
std::vector<Gamepad> gamepads;
// Joysticks that cannot be used as pads, each said once while plugged in.
std::vector<SDL_JoystickID> refused;

int stickOf(SDL_GameController* c) {
    return stickButton(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
                       SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
}

Gamepad* gamepadById(SDL_JoystickID id) {
    for (Gamepad& g : gamepads)
        if (g.id == id) return &g;
    return nullptr;
}

// A joystick that cannot be used as a pad is said once; the keyboard and
// the other pads go on.
void addGamepad(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (gamepadById(id) || std::find(refused.begin(), refused.end(), id) != refused.end()) return;
    const bool known = SDL_IsGameController(deviceIndex);
    SDL_GameController* c = known ? SDL_GameControllerOpen(deviceIndex) : nullptr;
    if (!c) {
        const char* name = SDL_JoystickNameForIndex(deviceIndex);
        std::fprintf(stderr,
                     "pentavale: the gamepad \"%s\" cannot be used (%s); play on with the keyboard or another pad\n",
                     name ? name : "?", known ? SDL_GetError() : "SDL knows no button layout for it");
        refused.push_back(id);
        return;
    }
    gamepads.push_back({c, id, -1, padKindOfType(SDL_GameControllerGetType(c))});
}

// A pad pulled out lets go of everything it held.
void removeGamepad(SDL_JoystickID id) {
    for (auto it = gamepads.begin(); it != gamepads.end(); ++it) {
        if (it->id != id) continue;
        for (int j = 0; j < kGamepadButtonCount; ++j)
            if (SDL_GameControllerGetButton(it->controller, static_cast<SDL_GameControllerButton>(j)))
                core::button(kGamepadButtons[j], false);
        core::button(it->stickDirection, false);
        SDL_GameControllerClose(it->controller);
        gamepads.erase(it);
        return;
    }
}

}  // namespace

namespace sdl2input {

void openPads() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) addGamepad(i);
}

void closePads() {
    for (Gamepad& g : gamepads) SDL_GameControllerClose(g.controller);
    gamepads.clear();
    refused.clear();
}

bool translate(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!e.key.repeat) core::key(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.keysym.mod & KMOD_CTRL);
        return true;
    case SDL_JOYDEVICEADDED:
        addGamepad(e.jdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEADDED:
        addGamepad(e.cdevice.which);
        return true;
    case SDL_JOYDEVICEREMOVED:
        refused.erase(std::remove(refused.begin(), refused.end(), e.jdevice.which), refused.end());
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        removeGamepad(e.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (Gamepad* g = gamepadById(e.cbutton.which); g && e.cbutton.button < kGamepadButtonCount) {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            if (down && kGamepadButtons[e.cbutton.button] >= 0) core::usedInput(g->kind);
            core::button(kGamepadButtons[e.cbutton.button], down);
        }
        return true;
    case SDL_CONTROLLERAXISMOTION:
        // The stick is read once the events so far are in (settleSticks).
        return true;
    // A finger or the mouse only says which input is in hand here; SDL's own
    // mouse events made of a touch count as the finger.
    case SDL_MOUSEBUTTONDOWN:
        core::usedInput(e.button.which == SDL_TOUCH_MOUSEID ? InputKind::touch : InputKind::mouse);
        return false;
    case SDL_FINGERDOWN:
        core::usedInput(InputKind::touch);
        return false;
    default:
        return false;
    }
}

void settleSticks() {
    for (Gamepad& g : gamepads) {
        const int now = stickOf(g.controller);
        if (now == g.stickDirection) continue;
        core::button(g.stickDirection, false);
        core::button(now, true);
        if (now >= 0) core::usedInput(g.kind);
        g.stickDirection = now;
    }
}

bool pollNext(void (*toggleFullScreen)(), void (*other)(const SDL_Event&)) {
    SDL_Event e;
    if (!SDL_PollEvent(&e)) {
        settleSticks();
        return false;
    }
    const bool fullScreenKey = e.type == SDL_KEYDOWN && !e.key.repeat &&
                               (e.key.keysym.sym == SDLK_F11 ||
                                (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)));
    if (e.type == SDL_QUIT)
        core::requestClose();
    else if (fullScreenKey && toggleFullScreen)
        toggleFullScreen();
    else if (!translate(e) && other)
        other(e);
    return true;
}

bool keyHeld(int key) {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    return keys && keys[SDL_GetScancodeFromKey(key)];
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

}  // namespace sdl2input
