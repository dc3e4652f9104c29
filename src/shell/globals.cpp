// The game's shared state.
#include "shell/globals.h"

GameState gamestate = intro;
int currentLevel = 0;
SDL_Surface* screen = nullptr;
TTF_Font* font = nullptr;
Pad* joystick = nullptr;
bool audioAvailable = true;
