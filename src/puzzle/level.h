// Loading the room being played into the play screen's board.
#pragma once

// The start of the room being played (for the campaign, readLevel of
// `currentLevel`) into the board.
void loadLevel();
