// Solving a loaded room: the area its completion rule wants filled, and the
// cells each lying block takes in one tiling of it.
#pragma once

#include <string>

#include "planner.h"
#include "rules/shapes.h"

namespace bot {

// Tiles the target region of room `room` (by the game's own rule) with
// every block on the board, turned and mirrored freely. False, with the
// reason in `error`, when the blocks do not tile it.
bool solveRoom(const Board& board, int room, Targets* targets, std::string* error);

}  // namespace bot
