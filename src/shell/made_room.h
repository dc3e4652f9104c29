// A room made from a code, played on the play screen in place of a level file.
#pragma once

#include <string>

#include "rules/generator.h"
#include "rules/progress.h"

// `room` is the one the play screen plays next: `currentLevel` becomes the
// made room's number and loadLevel gives its start. `day` is the day whose
// room of the day it is, as chosen now (kNoDay for any other room): clearing
// it counts for that day's streak even after midnight.
void playMadeRoom(const MadeRoom& room, long day = kNoDay);

// Back to the rooms of the level files (the title screen, More Rooms).
void stopMadeRoom();

// The code of the made room being played, or null.
const char* playedCode();
// The day whose room of the day is being played, or kNoDay.
long playedDay();

// The made room's start into `board`; false when none is played.
bool loadMadeRoom(Board& board);

// The code of a link's fragment "#room=ABCDEF" (letters of either case) into
// `code`; false for any other fragment.
bool codeFromLink(const std::string& fragment, std::string* code);

// More Rooms, when it starts next, makes and plays the room of `code` at once
// (a link that names a room).
void askForRoom(const std::string& code);
// The room asked for, once; "" when none is.
std::string takeAskedRoom();
