// Snapshots of the board and the play rule's state, for trying a frame and undoing it.
#include "play_sim.h"

#include <cstring>

namespace bot {

Snapshot PlaySim::save() const {
    Snapshot s;
    std::memcpy(s.board, board, sizeof board);
    s.holding = holdingBlock;
    s.play = state;
    return s;
}

void PlaySim::restore(const Snapshot& s) {
    std::memcpy(board, s.board, sizeof board);
    holdingBlock = s.holding;
    state = s.play;
}

}  // namespace bot
