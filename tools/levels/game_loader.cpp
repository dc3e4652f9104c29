// Running the game's level reader in the game folder, its debug log kept off standard output.
#include "game_loader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "rules/board.h"
#include "rules/level.h"

namespace rooms {

bool loadWithGame(const std::string& gameDir, int room, Grid* grid) {
    char previous[4096];
    if (!getcwd(previous, sizeof previous) || chdir(gameDir.c_str()) != 0) return false;
    // The reader empties the board when it cannot open the file, so ask first.
    const std::string file = "levels/level" + std::to_string(room) + ".lev";
    const bool opens = access(file.c_str(), R_OK) == 0;
    Board board;
    std::fflush(stdout);
    const int out = dup(1), null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    readLevel(room, board);
    std::fflush(stdout);
    dup2(out, 1);
    close(out);
    close(null);
    const bool loaded = chdir(previous) == 0 && opens;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) grid->at(x, y) = board.cell[kRoomLayer][x][y];
    return loaded;
}

}  // namespace rooms
