// The front-end screens: everything outside the rooms and the walks.
#pragma once

#include <SDL.h>

void titleMenuScreen();
void oldManScreen();
void passwordEntryScreen();
void optionsScreen();
void creditsScreen();
void introScreen();
void stageSelectScreen();
void controlsScreen();
void moreRoomsScreen();
void statisticsScreen();

// The title picture with the menu's labels as the title screen shows them
// now, in the screen's format, for the caller to free; null when the
// picture is missing. The intro ends on it too.
SDL_Surface* loadTitlePicture();
