// Rooms drawn as text for the tests: one string per board row from the top,
// '#' a wall, '.' floor, '1' to '9' a cell of that block; rows and columns
// left out are floor.
#pragma once

#include <string>
#include <vector>

#include "rules/board.h"

using Picture = std::vector<std::string>;

// A corridor of seven cells, (1, 2) to (7, 2), and three blocks in a row of
// one, two and four cells: the ways to fill it are the 3! orders of the blocks.
inline const Picture kCorridor = {
    "....................",  // 0
    "#########...........",  // 1
    "#.......#...........",  // 2
    "#########...........",  // 3
    "....................",  // 4
    "..1..22..3333.......",  // 5
};

// What the room layer holds at (x, y).
inline int pictureCell(const Picture& rows, int x, int y) {
    const char c = y < int(rows.size()) && x < int(rows[y].size()) ? rows[y][x] : '.';
    return c == '#' ? -1 : c == '.' ? 0 : c - '0';
}

// The room as a board, nothing held.
inline Board boardOf(const Picture& rows) {
    Board b;
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++) b.cell[kRoomLayer][x][y] = pictureCell(rows, x, y);
    return b;
}

// The room as a level file: one column a line.
inline std::string levelFile(const Picture& rows) {
    std::string text;
    for (int x = 0; x < kBoardWidth; x++) {
        for (int y = 0; y < kBoardHeight; y++) text += std::to_string(pictureCell(rows, x, y)) + ",";
        text += "\n";
    }
    return text;
}
