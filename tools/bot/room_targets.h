// Solving a loaded room: the area its completion rule wants filled, and the
// cells each lying block takes in one tiling of it.
#pragma once

#include <map>
#include <string>

#include "planner.h"
#include "rules/shapes.h"

namespace bot {

// The cells room `room` must have covered by blocks, by the game's own rule.
pv::Shape targetRegion(const Board& board, int room);

// The blocks lying in the room layer, by number.
std::map<int, pv::Shape> lyingBlocks(const Board& board);

// Tiles the target region of room `room` with every block lying in it,
// turned and mirrored freely. False, with the reason in `error`, when the
// blocks do not tile it.
bool solveRoom(const Board& board, int room, Targets* targets, std::string* error);

}  // namespace bot
