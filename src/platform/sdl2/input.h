// Keys and game controllers read through SDL2, as the handheld's buttons;
// shared by the SDL2 back ends (handhelds and desktops, the browser).
// Internal to the platform folder.
#pragma once

#include <SDL.h>

namespace sdl2input {

// Opens every pad present; later ones arrive as events. A joystick that
// cannot be used as a pad is said once on standard error.
void openPads();
void closePads();

// Turns an SDL2 event into pad events: a key going down or up (not its
// repeats), a pad plugged in or pulled out, its buttons. False for any other
// event.
bool translate(const SDL_Event& e);

// Reports where the pads' left sticks point now, once every event so far is
// in, so a stick pushed to a diagonal never passes through one of its sides.
void settleSticks();

// Takes the next SDL2 event: closing the window asks the game to close, F11
// and Alt+Return call `toggleFullScreen` (unless null: the browser keeps
// them), the rest goes to translate, and what translate does not take to
// `other` (unless null: a window's mouse and fingers). False when none is
// left, after settling the sticks.
bool pollNext(void (*toggleFullScreen)(), void (*other)(const SDL_Event&) = nullptr);

// The key (an SDL2 key code) is held now.
bool keyHeld(int key);
// Some controller holds the handheld's button now.
bool gamepadHeld(int button);

}  // namespace sdl2input
