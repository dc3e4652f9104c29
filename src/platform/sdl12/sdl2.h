// SDL2 under sdl12-compat, reached for what the SDL 1.2 API cannot do.
// Internal to the platform folder.
#pragma once

// The SDL2 function `name` in the libSDL2 that sdl12-compat loaded into the
// process, or null when there is none (a classic SDL 1.2, say).
void* sdl2Symbol(const char* name);

// Loads `function` from SDL2; false when it is not there.
template <typename F>
bool sdl2Load(F& function, const char* name) {
    function = reinterpret_cast<F>(sdl2Symbol(name));
    return function != nullptr;
}
