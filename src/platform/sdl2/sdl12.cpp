// The SDL 1.2 calls the game makes that SDL2 lacks or means otherwise, for the SDL2 builds.
#include <SDL.h>

#undef SDL_SetColorKey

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
