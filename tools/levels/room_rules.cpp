// The room rules.
#include "room_rules.h"

#include <algorithm>
#include <map>

namespace rooms {

namespace {

std::string cellName(int x, int y) { return "column " + std::to_string(x) + ", row " + std::to_string(y); }

std::string blockName(const BlockKind* kind, int number) {
    return "block " + std::to_string(number) + (kind ? std::string(" (") + kind->letter + ")" : "");
}

// Negative values are walls, 0 is an empty cell and positive values are block numbers; the checks
// below rely on these signs.
bool wallAt(const Grid& grid, int x, int y) { return grid.at(x, y) < 0; }

}  // namespace

// Empty for a room without a fixed area, which is how the callers tell the two kinds of room
// apart. Span bounds are inclusive: left 3, right 5, top 2, bottom 3 gives 3 x 2 = 6 cells.
pv::Shape fixedArea(int room) {
    pv::Shape area;
    if (const FixedArea* fixed = fixedAreaOf(room))
        for (int i = 0; i < fixed->spanCount; ++i)
            for (int x = fixed->spans[i].left; x <= fixed->spans[i].right; ++x)
                for (int y = fixed->spans[i].top; y <= fixed->spans[i].bottom; ++y) area.push_back(pv::Cell{x, y});
    // Sorted because checkRoom() looks cells up in the area by binary search.
    std::sort(area.begin(), area.end());
    return area;
}

// A fixed area takes precedence over the walls. Otherwise a cell belongs when it is no wall itself
// and has a wall somewhere on each of its four sides, at any distance. With walls at columns 4 and
// 9 of row 5 and at rows 3 and 8 of column 6, cell (6, 5) belongs. Cells holding a block are kept,
// so that checkRoom() can report a block lying inside.
pv::Shape areaToFill(int room, const Grid& grid) {
    pv::Shape fixed = fixedArea(room);
    if (!fixed.empty()) return fixed;
    pv::Shape area;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            if (wallAt(grid, x, y)) continue;
            bool left = false, right = false, above = false, below = false;
            for (int i = 0; i < kColumns; ++i) {
                if (wallAt(grid, i, y) && i < x) left = true;
                if (wallAt(grid, i, y) && i > x) right = true;
            }
            for (int j = 0; j < kRows; ++j) {
                if (wallAt(grid, x, j) && j < y) above = true;
                if (wallAt(grid, x, j) && j > y) below = true;
            }
            if (left && right && above && below) area.push_back(pv::Cell{x, y});
        }
    }
    return area;
}

// Gathers every problem instead of stopping at the first. Only the solver at the end depends on
// earlier results, and it is skipped when they already rule out a proper answer.
RoomCheck checkRoom(int room, const Grid& grid, const BlockTable& table, const CheckOptions& options) {
    RoomCheck check;
    const std::string name = "room " + std::to_string(room);
    auto problem = [&](const std::string& what) { check.problems.push_back(name + ": " + what); };

    // Cell values and the blocks' cells.
    std::map<int, pv::Shape> cells;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            // Walls and empty cells pass silently; a value out of range is reported and kept out
            // of `cells`, so it never counts as a block.
            const int v = grid.at(x, y);
            if (v < kLowestValue || v > kHighestValue)
                problem(cellName(x, y) + " holds " + std::to_string(v) + ", outside " +
                        std::to_string(kLowestValue) + ".." + std::to_string(kHighestValue));
            else if (v > 0)
                cells[v].push_back(pv::Cell{x, y});
        }
    }

    // The player's collection: exactly the blocks handed over so far.
    bool blocksRight = true;
    // The map runs in increasing block number, so `check.blocks` does too, and the solver's pieces
    // later follow the same order. All cells with one number are judged as a single shape, even
    // when they lie apart.
    for (const auto& [number, shape] : cells) {
        const BlockKind* kind = table.byNumber(number);
        check.blocks.push_back(number);
        // The missing kind is ruled out first, because the branches after it read through the
        // pointer.
        if (!kind) {
            problem(blockName(kind, number) + " is not in the block table");
            blocksRight = false;
        } else if (kind->firstRoom > room) {
            problem(blockName(kind, number) + " lies here, but the player only has it from room " +
                    std::to_string(kind->firstRoom) + " on");
            blocksRight = false;
        } else if (pv::shapeLetter(shape) != kind->letter) {
            std::string at;
            for (const pv::Cell& c : shape)
                at += " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
            problem(blockName(kind, number) + " must have the shape " + kind->letter + ", its cells" + at +
                    " do not");
            blocksRight = false;
        }
    }
    // The opposite direction: blocks the room should hold but does not. These numbers come from
    // the table itself, so byNumber() finds each of them and `kind` is not null.
    for (int number : table.numbersIn(room)) {
        if (!cells.count(number)) {
            const BlockKind* kind = table.byNumber(number);
            problem(blockName(kind, number) + " is missing; the player has it since room " +
                    std::to_string(kind->firstRoom));
            blocksRight = false;
        }
    }

    // The area to fill: free of walls (fixed areas) and of blocks.
    check.area = areaToFill(room, grid);
    if (check.area.empty()) problem("no area to fill: no cell has walls left, right, above and below it");
    const bool fixed = !fixedArea(room).empty();
    for (const pv::Cell& c : check.area) {
        const int v = grid.at(c.x, c.y);
        // Only a fixed area can trip this, since the area worked out from walls leaves wall cells
        // out.
        if (v < 0) problem(cellName(c.x, c.y) + " is a wall inside the fixed area to fill");
        if (v > 0)
            problem(cellName(c.x, c.y) + ": " + blockName(table.byNumber(v), v) +
                    " starts inside the area to fill");
    }
    // The blocks must cover the area exactly, so equal cell counts are a precondition for solving:
    // three blocks of five cells need an area of 15.
    size_t blockCells = 0;
    for (const auto& entry : cells) blockCells += entry.second.size();
    const bool sizesMatch = blockCells == check.area.size();
    if (!sizesMatch)
        problem("the area to fill has " + std::to_string(check.area.size()) + " cells, the blocks " +
                std::to_string(blockCells));

    // Compared with the source: the same cells, the area drawn where it is.
    if (options.source) {
        const RoomSource& src = *options.source;
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kColumns; ++x)
                if (src.grid.at(x, y) != grid.at(x, y))
                    problem(cellName(x, y) + " holds " + std::to_string(grid.at(x, y)) + ", its source " +
                            std::to_string(src.grid.at(x, y)));
        // A sorted copy, as the source is const and the binary search needs order.
        pv::Shape drawn = src.area;
        std::sort(drawn.begin(), drawn.end());
        // Only empty cells are held to the ':' drawing; a wall or block inside the area has been
        // reported above.
        for (const pv::Cell& c : check.area)
            if (!std::binary_search(drawn.begin(), drawn.end(), c) && grid.at(c.x, c.y) == 0)
                problem(cellName(c.x, c.y) +
                        " is part of the area to fill but not drawn as ':' in the source");
        for (const pv::Cell& c : drawn)
            if (!std::binary_search(check.area.begin(), check.area.end(), c))
                problem(cellName(c.x, c.y) +
                        " is drawn as ':' in the source but is not part of the area to fill" +
                        (fixed ? "" : " (no walls around it)"));
    }

    // Solvable with the blocks turned and mirrored.
    if (blocksRight && sizesMatch && !check.area.empty()) {
        std::vector<pv::Shape> pieces;
        for (int number : check.blocks) pieces.push_back(cells[number]);
        pv::Solver solver(check.area, pieces, true);
        // A refusal by the solver is reported apart from an area that has no solution, and
        // `check.solved` is then left untouched.
        if (!solver.error().empty()) {
            problem("the solver cannot take the area: " + solver.error());
        } else {
            check.solved = solver.findFirst(&check.solution);
            if (!check.solved)
                problem("the blocks cannot fill the area, however they are turned and mirrored");
            // Counting needs a first solution and the caller's consent. Without it the number
            // recorded in the source is not compared either.
            if (check.solved && options.count) {
                check.distinct = solver.count(pv::Tilings::distinct);
                if (options.source && options.source->solutions != check.distinct)
                    problem("the source records " + std::to_string(options.source->solutions) +
                            " distinct solutions, the solver finds " + std::to_string(check.distinct));
            }
        }
    }
    return check;
}

std::vector<std::string> checkOrder(const std::vector<RoomSource>& sources, const BlockTable& table) {
    std::vector<std::string> problems;
    // Sorts pointers, so the caller's list keeps its order and no room is copied; rooms may arrive
    // in any order.
    std::vector<const RoomSource*> byRoom(sources.size());
    for (size_t i = 0; i < sources.size(); ++i) byRoom[i] = &sources[i];
    std::sort(byRoom.begin(), byRoom.end(),
              [](const RoomSource* a, const RoomSource* b) { return a->room < b->room; });
    const RoomSource* previous = nullptr;
    for (const RoomSource* s : byRoom) {
        // Rooms with a fixed area are left out entirely and do not become `previous`, so the rooms
        // on either side of one are compared with each other.
        if (fixedAreaOf(s->room)) continue;
        // Each room is measured against its nearest predecessor in the list, and only when both
        // hold the same blocks; a new block starts a fresh sequence. Equal counts pass. With 40,
        // 30 and 35 solutions the third room is reported against the 30, although it stays below
        // the 40.
        if (previous && table.numbersIn(previous->room) == table.numbersIn(s->room) &&
            s->solutions > previous->solutions)
            problems.push_back("room " + std::to_string(s->room) + ": " + std::to_string(s->solutions) +
                               " solutions, more than room " + std::to_string(previous->room) +
                               " before it (" + std::to_string(previous->solutions) +
                               ") with the same blocks");
        previous = s;
    }
    return problems;
}

}  // namespace rooms
