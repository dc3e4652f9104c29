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

// How wide a line may be where these screens draw their texts; a wider one
// (a long translation) is drawn narrower.
constexpr int kStatisticsLineWidth = 278;  // from x 30 to the paper's frame
constexpr int kMoreRoomsEntryWidth = 248;  // from x 60 to the paper's frame
constexpr int kMoreRoomsRecordWidth = 290;  // the past day's bests, centred
constexpr int kRoomLabelWidth = 68;         // short of the next column's tick

// The title picture with the menu's labels as the title screen shows them
// now, in the screen's format, for the caller to free; null when the
// picture is missing. The intro ends on it too.
SDL_Surface* loadTitlePicture();
