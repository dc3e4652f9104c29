// The SDL 1.2 calls the game makes that SDL2 lacks or means otherwise, for the SDL2 builds.
#include <SDL.h>

#undef SDL_SetColorKey
#undef SDL_FillRect
#undef SDL_BlitSurface

int SDL_SetAlpha(SDL_Surface* surface, Uint32 flags, Uint8 alpha) {
    if (!surface) return -1;
    if (flags & SDL_SRCALPHA) {
        SDL_SetSurfaceAlphaMod(surface, surface->format->Amask ? 0xFF : alpha);
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetSurfaceAlphaMod(surface, 0xFF);
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    }
    SDL_SetSurfaceRLE(surface, (flags & SDL_RLEACCEL) ? 1 : 0);
    return 0;
}

// The screen is always RGB565 (see platformSetVideoMode).
SDL_Surface* SDL_DisplayFormat(SDL_Surface* surface) {
    if (!surface) return nullptr;
    return SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB565, 0);
}

int pvSetColorKey(SDL_Surface* surface, Uint32 flags, Uint32 key) {
    if (!surface) return -1;
    int result = SDL_SetColorKey(surface, (flags & SDL_SRCCOLORKEY) ? SDL_TRUE : SDL_FALSE, key);
    SDL_SetSurfaceRLE(surface, (flags & SDL_RLEACCEL) ? 1 : 0);
    return result;
}

namespace {

// SDL2 frees an encoded picture's pixels and encodes it again whenever it is
// unlocked, so a picture that is drawn into is decoded once, with its colour
// key off while it is unlocked, and stays unencoded from then on.
void dropEncoding(SDL_Surface* surface) {
    if (!surface || !(surface->flags & SDL_RLEACCEL)) return;
    Uint32 key = 0;
    const bool keyed = SDL_GetColorKey(surface, &key) == 0;
    SDL_SetSurfaceRLE(surface, 0);
    if (SDL_LockSurface(surface) != 0) return;
    SDL_SetColorKey(surface, SDL_FALSE, 0);
    SDL_UnlockSurface(surface);
    if (keyed) SDL_SetColorKey(surface, SDL_TRUE, key);
}

}  // namespace

int pvFillRect(SDL_Surface* surface, const SDL_Rect* rect, Uint32 colour) {
    dropEncoding(surface);
    return SDL_FillRect(surface, rect, colour);
}

int pvBlitSurface(SDL_Surface* from, const SDL_Rect* fromRect, SDL_Surface* to, SDL_Rect* toRect) {
    dropEncoding(to);
    return SDL_UpperBlit(from, fromRect, to, toRect);
}
