// The puzzle board (room layer and held layer) and the operations on the carried block.
#pragma once

constexpr int kBoardWidth = 20;   // columns, x = 0 (left) .. 19
constexpr int kBoardHeight = 16;  // rows, y = 0 (top) .. 15

// board[layer][x][y]: layer 0 is the room (0 floor, 1..13 a block's cell,
// -1..-7 a wall of that kind), layer 1 holds the carried block and nothing else.
// A column's 16 cells are adjacent in memory, then the next column, then layer 1.
constexpr int kRoomLayer = 0;
constexpr int kHeldLayer = 1;
extern int board[2][kBoardWidth][kBoardHeight];
extern bool holdingBlock;

// Lowest and highest values a room cell may hold.
constexpr int kLowestWall = -7;
constexpr int kHighestBlock = 13;

// Moves every cell of block `value` from the room layer into the held layer;
// does nothing when (x, y) is off the board.
void pickUpBlock(int x, int y, int value);

// Shift the whole held layer by one cell; refused silently at the board's edge.
void moveBlockRight();
void moveBlockLeft();
void moveBlockUp();
void moveBlockDown();

// Mirrors the held block inside its bounding box (top to bottom, or left to
// right) and plays the rotate2 sound.
void flipBlock(bool topToBottom);

// Turns the held block a quarter turn clockwise and plays rotate, or refuses
// (nothing changes) and plays error.
void rotateBlock();

// Puts the held block into the room layer when every cell lands on floor.
// Then (x, y) is the block's rightmost column, lowest cell in it, and the
// result is true; otherwise nothing changes and the result is false.
bool dropBlock(int& x, int& y);

// Whether room `room`, as the room layer holds it, wants cell (x, y) covered
// by a block: for rooms 17 and 32 their fixed regions; for every other room
// each cell that is not a wall and has a wall somewhere left and right of it
// in its row and somewhere above and below it in its column.
bool isTargetCell(int room, int x, int y);

// Whether the room of `currentLevel` is solved: every target cell of the room
// layer holds a block.
bool isRoomComplete();
