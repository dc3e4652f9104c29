// The puzzle board as a plain value and the rules on it: pick-up, moves,
// mirror, turn, drop and the solved room. No drawing, no sound, no globals.
#pragma once

#include "rules/block_set.h"

constexpr int kBoardWidth = 20;   // columns, x = 0 (left) .. 19
constexpr int kBoardHeight = 16;  // rows, y = 0 (top) .. 15

// cell[layer][x][y]: layer 0 is the room (0 floor, 1..kBlockCount a block's
// cell, -1..-kWallKindCount a wall of that kind), layer 1 holds the carried
// block and nothing else.
// A column's 16 cells are adjacent in memory, then the next column, then layer 1.
constexpr int kRoomLayer = 0;
constexpr int kHeldLayer = 1;

// Lowest and highest values a room cell may hold.
constexpr int kLowestWall = -kWallKindCount;
constexpr int kHighestBlock = kBlockCount;

// The rooms whose area to fill the game fixes instead of their walls: each
// area is one or two rectangles of cells, corners included. The room tools
// and tools/game_facts.py read the rows too.
struct CellSpan {
    int left, top, right, bottom;
    bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};
struct FixedArea {
    int room;
    CellSpan spans[2];
    int spanCount;
};
constexpr FixedArea kFixedAreas[] = {
    {17, {{0, 6, 19, 8}}, 1},
    {32, {{7, 0, 9, 14}, {10, 6, 14, 8}}, 2},
};

// The fixed area of room `room`, or nullptr when its walls outline the area.
const FixedArea* fixedAreaOf(int room);

struct Board {
    int cell[2][kBoardWidth][kBoardHeight] = {};
    bool holding = false;  // a block is carried; set by the play rule
};

// Moves every cell of block `value` from the room layer into the held layer;
// does nothing when (x, y) is off the board.
void pickUp(Board& board, int x, int y, int value);

// Shifts the whole held layer by dx columns, then by dy rows (each -1, 0 or
// 1); each shift is refused on its own at the board's edge.
void shiftHeld(Board& board, int dx, int dy);

// Mirrors the held block inside its bounding box, top to bottom or left to right.
void mirrorHeld(Board& board, bool topToBottom);

// Turns the held block a quarter turn clockwise; false, with nothing
// changed, when nothing is held or the turned block would leave the board.
bool turnHeld(Board& board);

// Puts the held block into the room layer when every cell lands on floor.
// Then (x, y) is the block's rightmost column, lowest cell in it, and the
// result is true; otherwise nothing changes and the result is false.
bool dropHeld(Board& board, int& x, int& y);

// Whether the held block has a cell at (x, y) that cannot land there (a
// wall or another block lies under it): what refuses a drop.
bool heldBlockedAt(const Board& board, int x, int y);

// Whether room `room`, as the room layer holds it, wants cell (x, y) covered
// by a block: for rooms 17 and 32 their fixed regions; for every other room
// each cell that is not a wall and has a wall somewhere left and right of it
// in its row and somewhere above and below it in its column.
bool isTargetCell(const Board& board, int room, int x, int y);

// Whether room `room` is solved: every target cell of the room layer holds a block.
bool isRoomComplete(int room, const Board& board);
