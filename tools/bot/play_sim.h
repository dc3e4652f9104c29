// The bot's view of the play screen: frames of pad input played through the
// game's own frame rule on the global board, with snapshots to try and undo.
#pragma once

#include <vector>

#include "puzzle/board.h"
#include "puzzle/play_rule.h"

namespace bot {

// The pad during one frame of the play screen: buttons pressed before the
// frame, handled in this order, and buttons held down while it runs. A
// direction pressed and not held is a tap let go before the frame.
struct Frame {
    std::vector<int> presses;
    std::vector<int> held;
};
using Plan = std::vector<Frame>;

// Everything a frame can change: both layers, the held flag and the rule's state.
struct Snapshot {
    int board[2][kBoardWidth][kBoardHeight];
    bool holding;
    PlayState play;
};

// Plays frames on the global `board` and `holdingBlock` as the play screen
// does, from a room's start. START and SELECT are not played.
class PlaySim {
public:
    PlaySim() { playStart(state); }
    PlaySim(int handX, int handY) : PlaySim() {
        state.handX = handX;
        state.handY = handY;
    }

    void press(int button) { playPress(state, button); }              // the event part of a frame
    void move(const std::vector<int>& held) { playHeld(state, held); }  // the rest of it
    void step(const Frame& frame) {
        for (int b : frame.presses) press(b);
        move(frame.held);
    }

    int handX() const { return state.handX; }
    int handY() const { return state.handY; }
    bool handHidden() const { return state.handHidden; }
    bool solved() const { return state.solved; }

    Snapshot save() const;
    void restore(const Snapshot& snapshot);

private:
    PlayState state;
};

}  // namespace bot
