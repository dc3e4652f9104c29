// Reading a room's starting position from "./levels/level<currentLevel>.lev".
#pragma once

// Fills the room layer from the level file of `currentLevel` (320 numbers,
// column by column) and empties the held layer. A missing or unreadable
// file leaves both layers empty; every fault is told on standard error.
void loadLevel();
