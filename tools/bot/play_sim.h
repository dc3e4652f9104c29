// The bot's view of the play screen: frames of pad input played through the
// game's own frame rule on a board of its own, with snapshots to try and undo.
#pragma once

#include <vector>

#include "rules/board.h"
#include "rules/play_rule.h"

namespace bot {

// The pad during one frame of the play screen: buttons pressed before the
// frame, handled in this order, and buttons held down while it runs. A
// direction pressed and not held is a tap let go before the frame.
struct Frame {
    std::vector<int> presses;
    std::vector<int> held;
};
using Plan = std::vector<Frame>;

// Everything a frame can change: the board and the rule's state.
struct Snapshot {
    Board board;
    PlayState play;
};

// Plays frames as the play screen does, from the start of room `room` as
// `loaded` holds it (its held layer emptied). START and SELECT are not played.
class PlaySim {
public:
    PlaySim(const Board& loaded, int room);
    PlaySim(const Board& loaded, int room, int handX, int handY) : PlaySim(loaded, room) {
        state.handX = handX;
        state.handY = handY;
    }

    PlayEvent press(int button) { return playPress(state, current, button); }  // the event part of a frame
    void move(const std::vector<int>& held) { playHeld(state, current, held); }  // the rest of it
    void step(const Frame& frame) {
        for (int b : frame.presses) press(b);
        move(frame.held);
    }

    // A finger (or the mouse) on the middle of cell (x, y) of the board,
    // between two frames; `second` a second finger, or the right button.
    PlayEvent touch(TouchPhase phase, int x, int y, bool second = false, bool mouse = false) {
        BoardTouch t = touchOnCell(phase, x, y);
        t.second = second;
        t.mouse = mouse;
        return playTouch(state, current, t);
    }

    const Board& board() const { return current; }
    int handX() const { return state.handX; }
    int handY() const { return state.handY; }
    bool handHidden() const { return state.handHidden; }
    bool solved() const { return state.solved; }

    Snapshot save() const { return Snapshot{current, state}; }
    void restore(const Snapshot& snapshot) {
        current = snapshot.board;
        state = snapshot.play;
    }

private:
    Board current;
    PlayState state;
};

}  // namespace bot
