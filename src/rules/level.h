// Reading a room's starting position from "./levels/level<room>.lev".
#pragma once

#include "rules/board.h"

// Fills the room layer from the level file of room `room` (320 numbers,
// column by column) and empties the held layer. A missing or unreadable
// file leaves both layers empty; every fault is told on standard error.
void readLevel(int room, Board& board);

// The same without a word on either output, for looking ahead at a room
// before it is played; false when the file could not be read.
bool readLevelQuietly(int room, Board& board);
