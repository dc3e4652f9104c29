// The target region of a loaded room and a tiling of it by the room's blocks.
#include "room_targets.h"

#include "rules/board.h"
#include "rules/solver.h"

namespace bot {

pv::Shape targetRegion(const Board& board, int room) {
    pv::Shape region;
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if (isTargetCell(board, room, x, y)) region.push_back(pv::Cell{x, y});
    return region;
}

std::map<int, pv::Shape> lyingBlocks(const Board& board) {
    std::map<int, pv::Shape> blocks;
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if (board.cell[kRoomLayer][x][y] > 0) blocks[board.cell[kRoomLayer][x][y]].push_back(pv::Cell{x, y});
    return blocks;
}

bool solveRoom(const Board& board, int room, Targets* targets, std::string* error) {
    const pv::Shape region = targetRegion(board, room);
    const std::map<int, pv::Shape> blocks = lyingBlocks(board);
    std::vector<int> numbers;
    std::vector<pv::Shape> pieces;
    size_t blockCells = 0;
    for (const auto& [number, cells] : blocks) {
        numbers.push_back(number);
        pieces.push_back(cells);
        blockCells += cells.size();
    }
    const std::string prefix = "room " + std::to_string(room) + ": ";
    if (blockCells != region.size()) {
        *error = prefix + "the blocks have " + std::to_string(blockCells) + " cells, the area to fill " +
                 std::to_string(region.size());
        return false;
    }
    pv::Solver solver(region, pieces, true);
    if (!solver.error().empty()) {
        *error = prefix + solver.error();
        return false;
    }
    pv::Solution solution;
    if (!solver.findFirst(&solution)) {
        *error = prefix + "the blocks do not tile the area to fill";
        return false;
    }
    targets->clear();
    for (size_t i = 0; i < numbers.size(); i++) (*targets)[numbers[i]] = solution.pieces[i];
    return true;
}

}  // namespace bot
