// Solves the loaded room with the shared solver, and finds the pad input that
// picks one block up, turns it to its solved shape and carries it there.
#include "room_plan.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/platform.h"
#include "shell/globals.h"
#include "solver.h"

namespace {

using Layer = int[kBoardWidth][kBoardHeight];

// The cells the room must have filled: the fixed regions of rooms 17 and 32,
// elsewhere every non-wall cell with walls on both sides in its row and column.
std::vector<pv::Cell> targetCells(const Layer& room) {
    std::vector<pv::Cell> cells;
    auto inFixed = [](int x, int y) {
        if (currentLevel == 17) return y >= 6 && y <= 8;
        return (x >= 7 && x <= 9 && y <= 14) || (x >= 10 && x <= 14 && y >= 6 && y <= 8);
    };
    for (int y = 0; y < kBoardHeight; y++) {
        for (int x = 0; x < kBoardWidth; x++) {
            bool inside;
            if (currentLevel == 17 || currentLevel == 32) {
                inside = inFixed(x, y);
            } else {
                bool left = false, right = false, above = false, below = false;
                for (int i = 0; i < kBoardWidth; i++) {
                    if (room[i][y] >= 0) continue;
                    left = left || i < x;
                    right = right || i > x;
                }
                for (int j = 0; j < kBoardHeight; j++) {
                    if (room[x][j] >= 0) continue;
                    above = above || j < y;
                    below = below || j > y;
                }
                inside = room[x][y] >= 0 && left && right && above && below;
            }
            if (inside) cells.push_back({x, y});
        }
    }
    return cells;
}

pv::Shape heldCells() {
    pv::Shape cells;
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if (board[kHeldLayer][x][y] > 0) cells.push_back({x, y});
    return cells;
}

pv::Cell topLeft(const pv::Shape& cells) {
    pv::Cell corner = cells.front();
    for (const pv::Cell& c : cells) corner = {std::min(corner.x, c.x), std::min(corner.y, c.y)};
    return corner;
}

// Tries the eight turn-and-mirror sequences on the block just picked up, with
// the game's own operations (which may refuse a turn near the board's edge).
// True with `turns` and the carry when one gives the target's shape.
bool findTurns(const pv::Shape& target, RoomPlan& plan) {
    static const std::vector<std::vector<int>> sequences = {
        {},
        {button::b},
        {button::b, button::b},
        {button::b, button::b, button::b},
        {button::x},
        {button::x, button::b},
        {button::x, button::b, button::b},
        {button::x, button::b, button::b, button::b},
    };
    int picked[2][kBoardWidth][kBoardHeight];
    std::memcpy(picked, board, sizeof picked);
    const pv::Shape want = pv::normalize(target);
    for (const std::vector<int>& turns : sequences) {
        std::memcpy(board, picked, sizeof picked);
        for (int b : turns) b == button::b ? rotateBlock() : flipBlock(true);
        const pv::Shape held = heldCells();
        if (pv::normalize(held) != want) continue;
        plan.turns = turns;
        plan.carryX = topLeft(target).x - topLeft(held).x;
        plan.carryY = topLeft(target).y - topLeft(held).y;
        return true;
    }
    return false;
}

}  // namespace

bool planRoom(RoomPlan& plan, std::string& error) {
    Layer start;
    std::memcpy(start, board[kRoomLayer], sizeof start);

    std::vector<pv::Cell> region;
    for (const pv::Cell& c : targetCells(start))
        if (start[c.x][c.y] == 0) region.push_back(c);
    std::map<int, pv::Shape> blocks;
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if (start[x][y] > 0) blocks[start[x][y]].push_back({x, y});
    std::vector<int> values;
    std::vector<pv::Shape> pieces;
    for (const auto& [value, cells] : blocks) {
        values.push_back(value);
        pieces.push_back(cells);
    }

    pv::Solver solver(region, pieces, true);
    pv::Solution solution;
    if (!solver.error().empty()) {
        error = solver.error();
        return false;
    }
    if (!solver.findFirst(&solution)) {
        error = "the blocks do not fill the area";
        return false;
    }

    std::memcpy(plan.solved, start, sizeof start);
    for (const pv::Shape& cells : pieces)
        for (const pv::Cell& c : cells) plan.solved[c.x][c.y] = 0;
    for (size_t i = 0; i < pieces.size(); i++)
        for (const pv::Cell& c : solution.pieces[i]) plan.solved[c.x][c.y] = values[i];

    // The first block whose turns can be made where it lies, picked up at
    // its cell nearest the hand's starting cell (10, 8).
    plan.block = 0;
    for (size_t i = 0; i < pieces.size() && !plan.block; i++) {
        pv::Cell pick = pieces[i].front();
        for (const pv::Cell& c : pieces[i])
            if (std::abs(c.x - 10) + std::abs(c.y - 8) < std::abs(pick.x - 10) + std::abs(pick.y - 8))
                pick = c;
        std::memcpy(board[kRoomLayer], start, sizeof start);
        std::memset(board[kHeldLayer], 0, sizeof board[kHeldLayer]);
        pickUpBlock(pick.x, pick.y, values[i]);
        if (findTurns(solution.pieces[i], plan)) {
            plan.block = values[i];
            plan.pickX = pick.x;
            plan.pickY = pick.y;
        }
    }
    if (!plan.block) {
        error = "no block can be turned where it lies";
        return false;
    }

    std::memcpy(board[kRoomLayer], plan.solved, sizeof plan.solved);
    std::memset(board[kHeldLayer], 0, sizeof board[kHeldLayer]);
    if (!isRoomComplete()) {
        error = "the solved room does not count as complete";
        return false;
    }
    return true;
}

std::string standInRoom() {
    // '#' walls, '+' corner walls, digits the blocks P (1), L (2) and T (3).
    static const char* const rows[kBoardHeight] = {
        "....................",  //
        "....................",  //
        "..333...............",  //
        "...3................",  //
        "...3...+####+.......",  //
        ".......#....#..11...",  //
        ".......#....#..11...",  //
        ".......#....#..1....",  //
        ".......#.####.......",  //
        ".......#..###.......",  //
        ".......+####+.......",  //
        "....................",  //
        "..2.................",  //
        "..2.................",  //
        "..2.................",  //
        "..22................",  //
    };
    std::string text;
    for (int x = 0; x < kBoardWidth; x++) {
        for (int y = 0; y < kBoardHeight; y++) {
            const char c = rows[y][x];
            const int v = c == '#' ? -1 : c == '+' ? -2 : c == '.' ? 0 : c - '0';
            text += std::to_string(v) + (y + 1 < kBoardHeight ? "," : "");
        }
        text += "\n";
    }
    return text;
}
