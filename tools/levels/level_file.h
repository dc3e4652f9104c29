// Room files ("levels/level<n>.lev"): 320 numbers, one board column after the
// other, read strictly so that every fault the game's "%d," reading would
// trip over is named with its place in the file.
#pragma once

#include <string>
#include <vector>

#include "rules/board.h"

namespace rooms {

// The game's board: its size and the values a room cell may hold.
constexpr int kColumns = kBoardWidth;
constexpr int kRows = kBoardHeight;
constexpr int kLowestValue = kLowestWall;     // the wall kinds
constexpr int kHighestValue = kHighestBlock;  // the blocks

// A room layer as the game holds it: cell[x][y], x the column, y the row.
struct Grid {
    int cell[kColumns][kRows] = {};
    int& at(int x, int y) { return cell[x][y]; }
    int at(int x, int y) const { return cell[x][y]; }
    bool operator==(const Grid& o) const;
};

// Reads the text of a room file. `name` starts every message, followed by
// line and column ("level5.lev:3:14: ..."). False when there is a fault; the
// grid then holds what could be read, 0 for the rest.
bool parseLevelText(const std::string& text, const std::string& name, Grid* grid,
                    std::vector<std::string>* faults);

// Reads a room file; a file that cannot be opened is a fault too.
bool readLevelFile(const std::string& path, Grid* grid, std::vector<std::string>* faults);

// The shipped layout: 20 lines, one column each, of 16 numbers and commas.
std::string levelText(const Grid& grid);

}  // namespace rooms
