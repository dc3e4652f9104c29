// The SDL2 builds' SDL (handhelds, desktops, the browser): SDL2, plus the few SDL 1.2
// names the game uses, with the meaning they have in SDL 1.2.
#pragma once

#include <SDL2/SDL.h>

#define SDL_SRCCOLORKEY 0x00001000
#define SDL_SRCALPHA 0x00010000

// Surface alpha for the whole picture (ignored on pictures with an alpha
// channel), or none without SDL_SRCALPHA; SDL_RLEACCEL as asked.
int SDL_SetAlpha(SDL_Surface* surface, Uint32 flags, Uint8 alpha);

// A copy in the screen's pixel format.
SDL_Surface* SDL_DisplayFormat(SDL_Surface* surface);

// The colour key as on the desktop: on with SDL_SRCCOLORKEY, run-length
// encoded with SDL_RLEACCEL.
int pvSetColorKey(SDL_Surface* surface, Uint32 flags, Uint32 key);
#define SDL_SetColorKey pvSetColorKey
