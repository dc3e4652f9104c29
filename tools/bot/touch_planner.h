// The bot's plan by touch: the gestures on the board, and the presses of the
// on-screen mirror buttons, that carry every block of a loaded room onto its
// cells.
#pragma once

#include <string>
#include <vector>

#include "planner.h"

namespace bot {

// One step, played between two frames: a finger going down on, sliding to
// or leaving cell (x, y) of the board, or a tap of `button`.
struct TouchStep {
    enum Kind { down, moved, up, press } kind;
    int x = 0, y = 0;
    int button = -1;
};
using TouchPlan = std::vector<TouchStep>;

// Works out, on room `room` as `loaded` holds it, the steps that take up each
// block of `targets` with a tap, turn it with taps on it and mirror it with
// X and Y, and drag it onto its cells, ending with the drop that completes the room.
// Planning replays the game's own touch rule. False, with the reason in
// `error`, when the room cannot be cleared that way.
bool planTouchRoom(const Board& loaded, int room, const Targets& targets, TouchPlan* plan, std::string* error);

}  // namespace bot
