// The play screen's board and the operations on its carried block, with
// their sounds: thin wrappers over the board rules, the one rule of which
// sound a play makes, and its debug print.
// loadLevel is in level.h.
#pragma once

#include "rules/board.h"
#include "rules/play_rule.h"

// The one board the play and stage clear screens share.
extern Board puzzleBoard;
// Its layers, board[layer][x][y], and its held flag, by their usual names.
extern int (&board)[2][kBoardWidth][kBoardHeight];
extern bool& holdingBlock;

// pickUp on the board.
void pickUpBlock(int x, int y, int value);

// Shift the whole held layer by one cell; refused silently at the board's edge.
void moveBlockRight();
void moveBlockLeft();
void moveBlockUp();
void moveBlockDown();

// Mirrors the held block (top to bottom, or left to right) and plays the
// rotate2 sound.
void flipBlock(bool topToBottom);

// Turns the held block and plays rotate, or refuses (nothing changes) and
// plays error.
void rotateBlock();

// The sounds of what a play did, the wrappers' above included: pickup,
// drop (and stageend when it solved the room), error, rotate, rotate2.
void soundFor(PlayEvent event);

// dropHeld on the board.
bool dropBlock(int& x, int& y);

// Whether the room being played is solved on the board.
bool isRoomComplete();

// A debug print of both layers to standard output, one column a line; the
// play screen does not call it.
void dumpBoard();
