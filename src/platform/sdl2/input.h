// Keys and game controllers read through SDL2, as the handheld's buttons;
// shared by the SDL2 back ends (handhelds and desktops, the browser).
// Internal to the platform folder.
#pragma once

#include <SDL.h>

namespace sdl2input {

// Opens every game controller present; later ones arrive as events.
void openPads();
void closePads();

// Turns an SDL2 event into pad events: a key going down or up (not its
// repeats), a controller plugged in or pulled out, its buttons and its left
// stick. False for any other event.
bool translate(const SDL_Event& e);

// The key (an SDL2 key code) is held now.
bool keyHeld(int key);
// Some controller holds the handheld's button now.
bool gamepadHeld(int button);

}  // namespace sdl2input
