// A room made from a code, played on the play screen in place of a level file.
#pragma once

#include "rules/generator.h"

// `room` is the one the play screen plays next: `currentLevel` becomes the
// made room's number and loadLevel gives its start.
void playMadeRoom(const MadeRoom& room);

// Back to the rooms of the level files (the title screen, More Rooms).
void stopMadeRoom();

// The code of the made room being played, or null.
const char* playedCode();

// The made room's start into `board`; false when none is played.
bool loadMadeRoom(Board& board);
