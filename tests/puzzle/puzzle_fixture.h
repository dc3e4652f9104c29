// Shared helpers for the puzzle tests: the global board set up from pictures, and a sound log.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../rules/rules_fixture.h"
#include "puzzle/board.h"
#include "shell/assets.h"

// The cells of `layer` holding `value` (any value above 0 when value is 0).
inline Cells cellsOf(int layer, int value = 0) {
    Cells cells;
    for (int x = 0; x < kBoardWidth; x++) {
        for (int y = 0; y < kBoardHeight; y++) {
            const int v = board[layer][x][y];
            if (value == 0 ? v > 0 : v == value) cells.insert({x, y});
        }
    }
    return cells;
}

inline void putCells(int layer, const Cells& cells, int value) {
    for (const Cell& c : cells) board[layer][c.first][c.second] = value;
}

inline std::vector<std::string>& soundLog() {
    static std::vector<std::string> log;
    return log;
}

// Clears the board and records every effect playSound starts.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(board, 0, sizeof board);
        holdingBlock = false;
        soundLog().clear();
        setAudioObserver([](const char* kind, int slot) {
            soundLog().push_back(std::string(kind) + ":" + soundName(slot));
        });
    }
    void TearDown() override { setAudioObserver(nullptr); }
    // Puts `cells` of block `value` into the held layer.
    void hold(const Cells& cells, int value = 1) { putCells(kHeldLayer, cells, value); }
};
