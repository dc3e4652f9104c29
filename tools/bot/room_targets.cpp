// The target region of a loaded room and a tiling of it by the room's blocks.
#include "room_targets.h"

#include "rules/board.h"
#include "rules/hints.h"
#include "rules/solver.h"

namespace bot {

bool solveRoom(const Board& board, int room, Targets* targets, std::string* error) {
    const RoomLayout layout = roomLayout(board, room);
    size_t blockCells = 0;
    for (const pv::Shape& cells : layout.blocks) blockCells += cells.size();
    const std::string prefix = "room " + std::to_string(room) + ": ";
    // An exact tiling needs equal cell counts, so a mismatch is reported with both numbers before
    // any search starts.
    if (blockCells != layout.area.size()) {
        *error = prefix + "the blocks have " + std::to_string(blockCells) + " cells, the area to fill " +
                 std::to_string(layout.area.size());
        return false;
    }
    pv::Solver solver(layout.area, layout.blocks, true);
    if (!solver.error().empty()) {
        *error = prefix + solver.error();
        return false;
    }
    pv::Solution solution;
    if (!solver.findFirst(&solution)) {
        *error = prefix + "the blocks do not tile the area to fill";
        return false;
    }
    // The caller's map is changed only from here on, so a failure above leaves it as it was. Piece
    // i belongs to block number i of the layout, which relies on the solver keeping the order of
    // the blocks it was given.
    targets->clear();
    for (size_t i = 0; i < layout.blockNumbers.size(); i++) (*targets)[layout.blockNumbers[i]] = solution.pieces[i];
    return true;
}

}  // namespace bot
