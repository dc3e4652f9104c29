// The bot's planner: the pad input that carries every block of a loaded room
// onto its target cells through the play screen.
#pragma once

#include <map>
#include <string>

#include "play_sim.h"
#include "rules/shapes.h"

namespace bot {

// For each block number, the board cells (x column, y row) it must cover.
using Targets = std::map<int, pv::Shape>;

// Works out, on room `room` as `loaded` holds it, the frames of pad input that pick up, turn, mirror, carry
// and drop every block of `targets` onto its cells, ending with the frame of
// the drop that completes the room. Frame 0 presses nothing: the play screen
// drops the first event on entry. Planning replays the game's own play rule
// on a copy of the board. False, with the reason in `error`, when the room
// cannot be cleared that way.
bool planRoom(const Board& loaded, int room, const Targets& targets, Plan* plan, std::string* error);
// The same from a hand that is not on its first cell (moved in the room's
// first frame).
bool planRoom(const Board& loaded, int room, const Targets& targets, Plan* plan, std::string* error,
              int handX, int handY);

// The frames that carry one block on `now` (nothing held, the hand on
// (handX, handY)) onto `cells`: walk the hand to it, pick it up, turn and
// mirror it, carry it and drop it. Whether the drop completes the room does
// not matter. False, with the reason in `error`, when that cannot be done.
bool planCarry(const Board& now, int room, int block, const pv::Shape& cells, int handX, int handY, Plan* plan,
               std::string* error);

// The fewest presses of B, X and Y (without Y: B and X only, as touch has
// no mirror left to right) that give the normalized shape `from` the
// orientation of `to`; false when no turn or mirror does.
bool orientingPresses(const pv::Shape& from, const pv::Shape& to, std::vector<int>* presses, bool withY = true);

// Cells of `layer` holding `value`, or any block when `value` is 0.
pv::Shape cellsOf(const Board& board, int layer, int value);
// The top left corner of the cells' bounding box.
pv::Cell topLeft(const pv::Shape& cells);

}  // namespace bot
