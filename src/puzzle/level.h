// Reading a room's starting position from "./levels/level<currentLevel>.lev".
#pragma once

// Fills the room layer from the level file of `currentLevel` (320 numbers,
// column by column) and empties the held layer. A missing file leaves the
// board as it was.
void loadLevel();
