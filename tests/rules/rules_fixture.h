// Shared helpers for the rules tests: a board value set up from pictures of shapes.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/board.h"

using Cell = std::pair<int, int>;
using Cells = std::set<Cell>;

// Cells of a shape drawn as rows of text ('#' a cell), its top left at (x, y).
inline Cells shapeAt(const std::vector<std::string>& rows, int x, int y) {
    Cells cells;
    for (size_t r = 0; r < rows.size(); r++) {
        for (size_t c = 0; c < rows[r].size(); c++) {
            if (rows[r][c] == '#') cells.insert({x + int(c), y + int(r)});
        }
    }
    return cells;
}

// A fresh, empty board `b` for each test.
class RulesTest : public ::testing::Test {
protected:
    // The cells of `layer` holding `value` (any value above 0 when value is 0).
    Cells cellsOf(int layer, int value = 0) const {
        Cells cells;
        for (int x = 0; x < kBoardWidth; x++) {
            for (int y = 0; y < kBoardHeight; y++) {
                const int v = b.cell[layer][x][y];
                if (value == 0 ? v > 0 : v == value) cells.insert({x, y});
            }
        }
        return cells;
    }
    void putCells(int layer, const Cells& cells, int value) {
        for (const Cell& c : cells) b.cell[layer][c.first][c.second] = value;
    }
    // Puts `cells` of block `value` into the held layer.
    void hold(const Cells& cells, int value = 1) { putCells(kHeldLayer, cells, value); }

    Board b;
};
