// The SDL2 builds' SDL_mixer: the SDL2 library of that name.
#pragma once

#include "SDL.h"
#include <SDL2/SDL_mixer.h>
