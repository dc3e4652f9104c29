// A room's start for the bot: the loaded board with nothing held.
#include "play_sim.h"

#include <cstring>

namespace bot {

PlaySim::PlaySim(const Board& loaded, int room) : current(loaded) {
    std::memset(current.cell[kHeldLayer], 0, sizeof current.cell[kHeldLayer]);
    playStart(state, current, room);
}

}  // namespace bot
