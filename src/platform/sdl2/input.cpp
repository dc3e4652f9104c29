// Keys and game controllers through SDL2: the key table's keys, and every
// controller SDL knows, by the shared pad layout.
#include "platform/sdl2/input.h"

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
};
std::vector<Gamepad> gamepads;

int stickOf(SDL_GameController* c) {
    return stickButton(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
                       SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
}

Gamepad* gamepadById(SDL_JoystickID id) {
    for (Gamepad& g : gamepads)
        if (g.id == id) return &g;
    return nullptr;
}

// A controller that cannot be opened is said; the keyboard and the other
// pads go on.
void addGamepad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        const char* name = SDL_GameControllerNameForIndex(deviceIndex);
        std::fprintf(stderr,
                     "pentavale: the gamepad \"%s\" cannot be used (%s); play on with the keyboard or another pad\n",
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
}

bool translate(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!e.key.repeat) core::key(e.key.keysym.sym, e.type == SDL_KEYDOWN);
        return true;
    case SDL_CONTROLLERDEVICEADDED:
        addGamepad(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        removeGamepad(e.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (gamepadById(e.cbutton.which) && e.cbutton.button < kGamepadButtonCount)
            core::button(kGamepadButtons[e.cbutton.button], e.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERAXISMOTION: {
        Gamepad* g = gamepadById(e.caxis.which);
        if (!g || e.caxis.axis > SDL_CONTROLLER_AXIS_LEFTY) return true;
        const int now = stickOf(g->controller);
        if (now == g->stickDirection) return true;
        core::button(g->stickDirection, false);
        core::button(now, true);
        g->stickDirection = now;
        return true;
    }
    default:
        return false;
    }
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
