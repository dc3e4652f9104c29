// Room sources (assets/rooms/room<nn>.txt): a room drawn as the player sees
// it, one character a cell, with the number of its distinct solutions.
//
//   # comment lines
//   room: 12
//   solutions: 2339
//   16 lines of 20 characters, the top row first
//
// Characters: '.' floor, ':' floor of the area to fill, a block's shape
// letter (from the block table) for its cells, and each wall kind's mark
// (kWallKinds).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "block_table.h"
#include "level_file.h"

namespace rooms {

constexpr char kFloorChar = '.';
constexpr char kAreaChar = ':';

struct RoomSource {
    int room = 0;
    uint64_t solutions = 0;  // distinct solutions, as recorded
    Grid grid;               // the room layer it stands for
    pv::Shape area;          // the cells drawn as floor of the area to fill
};

// Reads a source; false with messages naming file, line and column.
bool readRoomSource(const std::string& path, const BlockTable& blocks, RoomSource* room,
                    std::vector<std::string>* faults);
bool parseRoomSource(const std::string& text, const std::string& name, const BlockTable& blocks,
                     RoomSource* room, std::vector<std::string>* faults);

// The picture of a room layer (no area marks), 16 lines of 20 characters.
std::string roomPicture(const Grid& grid, const BlockTable& blocks);

}  // namespace rooms
