// The bot's plan by touch or by the mouse: the gestures on the board that
// carry every block of a loaded room onto its cells.
#pragma once

#include <string>
#include <vector>

#include "planner.h"

namespace bot {

// One step, played between two frames: a finger (the mouse's left button)
// going down on, sliding to or leaving cell (x, y) of the board, or a
// second finger's tap there (the mouse's right click).
struct TouchStep {
    enum Kind { down, moved, up, second } kind;
    int x = 0, y = 0;
};
using TouchPlan = std::vector<TouchStep>;

// Works out, on room `room` as `loaded` holds it, the steps that take up each
// block of `targets` with a tap, turn it with taps on it, mirror it with a
// second finger's tap while a finger rests on it (with the `mouse`, a right
// click on it), a mirror left to right being a mirror and two turns, and drag
// it onto its cells, ending with the drop that completes the room. Planning
// replays the game's own touch rule, as fingers or as the mouse. False, with
// the reason in `error`, when the room cannot be cleared that way.
bool planTouchRoom(const Board& loaded, int room, const Targets& targets, TouchPlan* plan, std::string* error,
                   bool mouse = false);

}  // namespace bot
