// The rules every room keeps, checked on a room layer: the right blocks in
// their own shapes, an area to fill that the completion test sees, no block
// inside it, as many cells as the blocks have, and a way to fill it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "block_table.h"
#include "level_file.h"
#include "room_source.h"
#include "rules/solver.h"

namespace rooms {

// The cells of a room's fixed area (kFixedAreas), sorted; empty for every other room.
pv::Shape fixedArea(int room);

// The cells the completion test of `room` wants covered: the fixed area, or
// every cell that is no wall and has a wall somewhere left and right of it
// in its row and somewhere above and below it in its column.
pv::Shape areaToFill(int room, const Grid& grid);

struct CheckOptions {
    bool count = true;                   // count the distinct solutions
    const RoomSource* source = nullptr;  // compare with the room's source
};

struct RoomCheck {
    std::vector<std::string> problems;  // in plain words, each naming the room
    pv::Shape area;
    std::vector<int> blocks;  // block numbers lying in the room
    bool solved = false;
    pv::Solution solution;  // one filling: the cells of each of `blocks`
    uint64_t distinct = 0;  // with options.count
};

RoomCheck checkRoom(int room, const Grid& grid, const BlockTable& table, const CheckOptions& options = {});

// Rooms holding the same blocks form a step; within a step the rooms of free
// design (all but those of a fixed area) must not get easier: their recorded
// solutions may not grow from one room to the next.
std::vector<std::string> checkOrder(const std::vector<RoomSource>& sources, const BlockTable& table);

}  // namespace rooms
