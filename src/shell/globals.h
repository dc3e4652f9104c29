// The game's shared state: plain globals alive for the whole run.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/platform.h"

// Values of `gamestate`: the screen the loop runs next.
// Any int fits (the test harness parks the loop on a value of its own). Each
// value has its row in the table of screens (src/program/screens.h), which
// the compiler checks against gameStateCount.
enum GameState : int {
    titleScreen = 0,
    oldMan = 1,
    passwordEntry = 2,
    options = 3,
    credits = 4,
    intro = 5,
    quit = 6,
    game = 7,
    stageClear = 8,
    betweenStage = 9,
    stageSelect = 10,
    controls = 11,
    moreRooms = 12,
    statistics = 13,
    gameStateCount  // not a screen: one past the last value, which goes above it
};

extern GameState gamestate;  // starts at intro
extern int currentLevel;     // 0 before the first room, 1..kRoomCount the rooms
constexpr int kScreenWidth = 320, kScreenHeight = 240;  // the screen's size in pixels
extern SDL_Surface* screen;  // the kScreenWidth x kScreenHeight, 16-bit video surface
extern TTF_Font* font;       // "font.ttf" at 25 points
extern Pad* joystick;        // joystick 0: the pad
extern bool audioAvailable;  // false when the audio device did not open
