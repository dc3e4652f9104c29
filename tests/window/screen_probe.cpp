// A test build of the game for the real-window journey: the whole game from
// its intro, with a line after every frame in "./screen-probe.log": the
// frame's number, `gamestate` and `currentLevel` (standard output stays the
// debug log).
#include <cstdio>

#include "platform/platform.h"
#include "program/screen_loop.h"
#include "shell/globals.h"

int main() {
    FILE* log = std::fopen("screen-probe.log", "w");
    if (!log) {
        std::perror("screen-probe.log");
        return 1;
    }
    int frame = 0;
    platformSetFlipHook([&] {
        std::fprintf(log, "%d %d %d\n", frame++, gamestate, currentLevel);
        std::fflush(log);
    });
    const int result = runGame();
    std::fclose(log);
    return result;
}
