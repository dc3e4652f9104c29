// Loading the room of `currentLevel` into the play screen's board.
#pragma once

// readLevel of `currentLevel` into the board.
void loadLevel();
