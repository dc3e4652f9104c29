// The play screen's frame rule (buttons, held block, hand) replayed silently on
// the game's own board, so a plan can be worked out before it is played.
#pragma once

#include <vector>

#include "puzzle/board.h"

namespace bot {

// The pad during one frame of the play screen: buttons pressed before the
// frame, handled in this order, and buttons held down while it runs.
struct Frame {
    std::vector<int> presses;
    std::vector<int> held;
};
using Plan = std::vector<Frame>;

// Everything a frame can change: both layers, the held flag and the hand.
struct PlayState {
    int board[2][kBoardWidth][kBoardHeight];
    bool holding;
    int handX, handY;
    bool handHidden;
    bool solved;  // a drop completed the room: the screen leaves after this frame
};

// Works on the global `board` and `holdingBlock` with the game's own board
// operations, in the order the play screen uses within a frame: first every
// pressed button, then the held block follows the held directions, then the
// hand takes one step. START and SELECT are not replayed.
class PlaySim {
public:
    PlaySim(int handX, int handY);

    void press(int button);                 // the event part of a frame
    void move(const std::vector<int>& held);  // the rest of it
    void step(const Frame& frame) {
        for (int b : frame.presses) press(b);
        move(frame.held);
    }

    int handX() const { return x; }
    int handY() const { return y; }
    bool handHidden() const { return hidden; }
    bool solved() const { return done; }

    PlayState save() const;
    void restore(const PlayState& state);

private:
    void pickUpOrDrop();
    void moveHeldBlock(const std::vector<int>& held);
    void moveHand(const std::vector<int>& held);

    int x, y;
    bool hidden = false;
    bool done = false;
};

}  // namespace bot
