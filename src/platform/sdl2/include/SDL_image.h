// The SDL2 builds' SDL_image: the SDL2 library of that name.
#pragma once

#include "SDL.h"
#include <SDL2/SDL_image.h>
