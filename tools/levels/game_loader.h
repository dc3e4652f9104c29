// The game's own level loader, run on a game folder from a tool.
#pragma once

#include <string>

#include "level_file.h"

namespace rooms {

// Loads room `room` with the game's level reader from `gameDir`/levels and gives
// the room layer it produced. False when the loader could not open the file.
bool loadWithGame(const std::string& gameDir, int room, Grid* grid);

}  // namespace rooms
