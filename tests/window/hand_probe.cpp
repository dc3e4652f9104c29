// A test build of the game for the real-window checks: it starts in room 1
// (with --title, on the title screen) and, after every frame of the room,
// writes the hand's cell, the directions down, what the hints show and the
// room's cells to "./hand-probe.log", and a line for each frame of any other
// screen (standard output stays the debug log).
#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "puzzle/board.h"
#include "puzzle/board_draw.h"
#include "puzzle/hand.h"
#include "puzzle/hints.h"
#include "rules/play_rule.h"
#include "program/screen_loop.h"
#include "shell/globals.h"

int main(int argc, char** argv) {
    const bool atTitle = argc > 1 && std::string(argv[1]) == "--title";
    FILE* log = std::fopen("hand-probe.log", "w");
    if (!log) {
        std::perror("hand-probe.log");
        return 1;
    }
    // First line: how many cells a direction down for 0, 1, 2, ... frames moves.
    std::fprintf(log, "cells");
    for (int frames = 0; frames <= 120; frames++) std::fprintf(log, " %d", cellsForFramesDown(frames));
    std::fprintf(log, "\n");
    // Then one line a frame: frame, milliseconds, hand column and row, hidden,
    // the direction buttons down as bits of their numbers, whether the HUD
    // shows the ways left, the cells the hint marks ("x,y;x,y" or "-"), and
    // the top left corner of the carried block's box ("x,y" or "-"), and the
    // room layer's 320 cells column by column ('.' floor, '#' a wall, 'a' block
    // 1, 'b' block 2, ...).
    // A frame of another screen is "screen stage-clear" or "screen other".
    int frame = 0;
    platformSetFlipHook([&] {
        if (gamestate != game) {
            std::fprintf(log, "screen %s\n", gamestate == stageClear ? "stage-clear" : "other");
            std::fflush(log);
            return;
        }
        int down = 0;
        for (int b = 0; b < kDirectionCount; b++) down |= padGetButton(joystick, b) ? 1 << b : 0;
        std::string marks;
        if (const Hint* hint = shownHint())
            for (const pv::Cell& c : hint->cells)
                marks += (marks.empty() ? "" : ";") + std::to_string(c.x) + "," + std::to_string(c.y);
        int heldX = kBoardWidth, heldY = kBoardHeight;
        for (int x = 0; x < kBoardWidth; x++)
            for (int y = 0; y < kBoardHeight; y++)
                if (puzzleBoard.cell[kHeldLayer][x][y] != 0) {
                    heldX = std::min(heldX, x);
                    heldY = std::min(heldY, y);
                }
        const std::string held =
            heldX < kBoardWidth ? std::to_string(heldX) + "," + std::to_string(heldY) : std::string("-");
        std::string room;
        for (int x = 0; x < kBoardWidth; x++)
            for (int y = 0; y < kBoardHeight; y++) {
                const int v = puzzleBoard.cell[kRoomLayer][x][y];
                room += v > 0 ? char('a' + v - 1) : v < 0 ? '#' : '.';
            }
        std::fprintf(log, "%d %u %d %d %d %d %d %s %s %s\n", frame++, SDL_GetTicks(), hand.getX(), hand.getY(),
                     hand.isHidden() ? 1 : 0, down, hudNote[0] ? 1 : 0, marks.empty() ? "-" : marks.c_str(),
                     held.c_str(), room.c_str());
        std::fflush(log);
    });
    gamestate = atTitle ? titleScreen : game;
    currentLevel = 1;
    const int result = runGame();
    std::fclose(log);
    return result;
}
