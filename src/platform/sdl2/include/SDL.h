// The SDL2 builds' SDL (handhelds, desktops, the browser): SDL2, plus the
// few SDL 1.2 names the game uses, with the meaning they have in SDL 1.2.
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

// Drawing into a picture that is run-length encoded, as SDL 1.2 does it:
// under SDL2 its pixels are gone once it is encoded, so a picture drawn into
// is decoded first and is not encoded again.
int pvFillRect(SDL_Surface* surface, const SDL_Rect* rect, Uint32 colour);
#define SDL_FillRect pvFillRect
int pvBlitSurface(SDL_Surface* from, const SDL_Rect* fromRect, SDL_Surface* to, SDL_Rect* toRect);
#undef SDL_BlitSurface
#define SDL_BlitSurface pvBlitSurface
