// Running loadLevel in the game folder, its debug log kept off standard output.
#include "game_loader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "puzzle/board.h"
#include "puzzle/level.h"
#include "shell/globals.h"

namespace rooms {

bool loadWithGame(const std::string& gameDir, int room, Grid* grid) {
    char previous[4096];
    if (!getcwd(previous, sizeof previous) || chdir(gameDir.c_str()) != 0) return false;
    // The loader empties the board when it cannot open the file, so ask first.
    const std::string file = "levels/level" + std::to_string(room) + ".lev";
    const bool opens = access(file.c_str(), R_OK) == 0;
    const int savedLevel = currentLevel;
    currentLevel = room;
    std::fflush(stdout);
    const int out = dup(1), null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    loadLevel();
    std::fflush(stdout);
    dup2(out, 1);
    close(out);
    close(null);
    currentLevel = savedLevel;
    const bool loaded = chdir(previous) == 0 && opens;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) grid->at(x, y) = board[kRoomLayer][x][y];
    return loaded;
}

}  // namespace rooms
