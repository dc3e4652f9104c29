// Reading a room's starting position from "./levels/level<room>.lev".
#pragma once

#include "rules/board.h"

// Fills the room layer from the level file of room `room` (320 numbers,
// column by column) and empties the held layer. A missing or unreadable
// file leaves both layers empty; every fault is told on standard error.
void readLevel(int room, Board& board);
