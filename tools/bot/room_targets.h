// Solving the room loaded in `board`: the area its completion rule wants
// filled, and the cells each lying block takes in one tiling of it.
#pragma once

#include <map>
#include <string>

#include "planner.h"
#include "shapes.h"

namespace bot {

// The cells room `level` must have covered by blocks, by the game's own rule.
pv::Shape targetRegion(int level);

// The blocks lying in the room layer, by number.
std::map<int, pv::Shape> lyingBlocks();

// Tiles the target region of room `level` with every block lying in the
// room, turned and mirrored freely. False, with the reason in `error`, when
// the blocks do not tile it.
bool solveRoom(int level, Targets* targets, std::string* error);

}  // namespace bot
