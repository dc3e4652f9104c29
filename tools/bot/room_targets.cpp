// The target region of a loaded room and a tiling of it by the room's blocks.
#include "room_targets.h"

#include "puzzle/board.h"
#include "solver.h"

namespace bot {

namespace {

void addRectangle(pv::Shape& cells, int x0, int x1, int y0, int y1) {
    for (int x = x0; x <= x1; x++)
        for (int y = y0; y <= y1; y++) cells.push_back(pv::Cell{x, y});
}

// Whether a wall lies in columns x0..x1 of rows y0..y1 (none when empty).
bool wallIn(int x0, int x1, int y0, int y1) {
    for (int x = x0; x <= x1; x++)
        for (int y = y0; y <= y1; y++)
            if (board[kRoomLayer][x][y] < 0) return true;
    return false;
}

}  // namespace

pv::Shape targetRegion(int level) {
    pv::Shape region;
    if (level == 17) {
        addRectangle(region, 0, kBoardWidth - 1, 6, 8);
        return region;
    }
    if (level == 32) {
        addRectangle(region, 7, 9, 0, 14);
        addRectangle(region, 10, 14, 6, 8);
        return region;
    }
    for (int x = 0; x < kBoardWidth; x++) {
        for (int y = 0; y < kBoardHeight; y++) {
            if (wallIn(x, x, y, y)) continue;
            const bool inRow = wallIn(0, x - 1, y, y) && wallIn(x + 1, kBoardWidth - 1, y, y);
            const bool inColumn = wallIn(x, x, 0, y - 1) && wallIn(x, x, y + 1, kBoardHeight - 1);
            if (inRow && inColumn) region.push_back(pv::Cell{x, y});
        }
    }
    return region;
}

std::map<int, pv::Shape> lyingBlocks() {
    std::map<int, pv::Shape> blocks;
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if (board[kRoomLayer][x][y] > 0) blocks[board[kRoomLayer][x][y]].push_back(pv::Cell{x, y});
    return blocks;
}

bool solveRoom(int level, Targets* targets, std::string* error) {
    const pv::Shape region = targetRegion(level);
    const std::map<int, pv::Shape> blocks = lyingBlocks();
    std::vector<int> numbers;
    std::vector<pv::Shape> pieces;
    size_t blockCells = 0;
    for (const auto& [number, cells] : blocks) {
        numbers.push_back(number);
        pieces.push_back(cells);
        blockCells += cells.size();
    }
    const std::string room = "room " + std::to_string(level) + ": ";
    if (blockCells != region.size()) {
        *error = room + "the blocks have " + std::to_string(blockCells) + " cells, the area to fill " +
                 std::to_string(region.size());
        return false;
    }
    pv::Solver solver(region, pieces, true);
    if (!solver.error().empty()) {
        *error = room + solver.error();
        return false;
    }
    pv::Solution solution;
    if (!solver.findFirst(&solution)) {
        *error = room + "the blocks do not tile the area to fill";
        return false;
    }
    targets->clear();
    for (size_t i = 0; i < numbers.size(); i++) (*targets)[numbers[i]] = solution.pieces[i];
    return true;
}

}  // namespace bot
