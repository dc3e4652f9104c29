// pv_bot_plan: prints the bot's plan for a room, by the pad, by touch or by
// the mouse, run in the game folder; a room of six letters is the room made from that code.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/buttons.h"
#include "planner.h"
#include "room_targets.h"
#include "touch_planner.h"
#include "rules/generator.h"
#include "rules/level.h"
#include "rules/data_file.h"

namespace {

std::string names(const std::vector<int>& buttons) {
    std::string text;
    for (int b : buttons) text += std::string(text.empty() ? "" : " ") + button::label(b);
    return text.empty() ? "-" : text;
}

// The touch plan, a step a line: "touch down|moved|up|second X Y" on board
// cell (X, Y), second a second finger's tap (a right click by the mouse).
int printTouchPlan(const Board& board, int level, const bot::Targets& targets, bool mouse) {
    bot::TouchPlan plan;
    std::string error;
    if (!bot::planTouchRoom(board, level, targets, &plan, &error, mouse)) {
        std::fprintf(stderr, "pv_bot_plan: %s\n", error.c_str());
        return 1;
    }
    static const char* const kKinds[] = {"down", "moved", "up", "second"};
    for (const bot::TouchStep& s : plan) std::printf("touch %s %d %d\n", kKinds[s.kind], s.x, s.y);
    std::printf("%zu steps\n", plan.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    checkOutputAtExit("pv_bot_plan");
    const bool touch = (argc == 3 || argc == 4) && std::string(argv[1]) == "--touch";
    const bool mouse = touch && argc == 4 && std::string(argv[2]) == "--mouse";
    const std::string room = argc == 2 || (touch && (argc == 3 || mouse)) ? argv[argc - 1] : "";
    const bool made = isRoomCode(room);
    const int level = made ? kMadeRoom : std::atoi(room.c_str());
    if (!made && level <= 0) {
        std::fprintf(stderr,
                     "usage: pv_bot_plan [--touch [--mouse]] ROOM   (in the game folder, reads\n"
                     "       ./levels/level<ROOM>.lev;\n"
                     "       a ROOM of six capital letters is the room made from that code)\n");
        return 2;
    }
    Board board;
    if (made)
        board = makeRoom(room).board;
    else
        readLevel(level, board);  // names a missing file on standard error
    bot::Targets targets;
    bot::Plan plan;
    std::string error;
    if (!bot::solveRoom(board, level, &targets, &error)) {
        std::fprintf(stderr, "pv_bot_plan: %s\n", error.c_str());
        return 1;
    }
    if (touch) return printTouchPlan(board, level, targets, mouse);
    if (!bot::planRoom(board, level, targets, &plan, &error)) {
        std::fprintf(stderr, "pv_bot_plan: %s\n", error.c_str());
        return 1;
    }
    for (const auto& [block, cells] : targets) {
        std::printf("block %d:", block);
        for (const pv::Cell& c : cells) std::printf(" (%d,%d)", c.x, c.y);
        std::printf("\n");
    }
    for (size_t f = 0; f < plan.size(); f++)
        std::printf("%4zu  press %-12s held %s\n", f, names(plan[f].presses).c_str(), names(plan[f].held).c_str());
    std::printf("%zu frames\n", plan.size());
    return 0;
}
