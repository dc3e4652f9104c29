// The bot's plan for the room screenshots, and the frame worth showing in it.
#include "room_plan.h"

#include <cstring>
#include <utility>
#include <vector>

#include "planner.h"
#include "puzzle/board.h"
#include "room_targets.h"

bool planRoomPlay(int room, RoomPlay& play, std::string& error) {
    bot::Targets targets;
    if (!bot::solveRoom(room, &targets, &error) || !bot::planRoom(targets, &play.plan, &error)) return false;

    // Replay the plan to find the frames in which a block is held; the
    // planner left the board as it was loaded.
    int loaded[2][kBoardWidth][kBoardHeight];
    std::memcpy(loaded, board, sizeof loaded);
    const bool wasHolding = holdingBlock;
    std::vector<std::pair<int, int>> carries;  // first and last frame of each
    bot::PlaySim sim(bot::kHandStartX, bot::kHandStartY);
    holdingBlock = false;
    for (int f = 0; f < int(play.plan.size()); f++) {
        sim.step(play.plan[f]);
        if (!holdingBlock) continue;
        if (carries.empty() || carries.back().second != f - 1) carries.push_back({f, f});
        carries.back().second = f;
    }
    std::memcpy(board, loaded, sizeof loaded);
    holdingBlock = wasHolding;
    if (carries.empty()) {
        error = "the plan never holds a block";
        return false;
    }
    const std::pair<int, int> middle = carries[carries.size() / 2];
    play.shownFrame = (middle.first + middle.second) / 2;
    return true;
}

std::string standInRoom() {
    // '#' walls, '+' corner walls, digits the blocks P (1), L (2) and T (3).
    static const char* const rows[kBoardHeight] = {
        "....................",  //
        "....................",  //
        "..333...............",  //
        "...3................",  //
        "...3...+####+.......",  //
        ".......#....#..11...",  //
        ".......#....#..11...",  //
        ".......#....#..1....",  //
        ".......#.####.......",  //
        ".......#..###.......",  //
        ".......+####+.......",  //
        "....................",  //
        "..2.................",  //
        "..2.................",  //
        "..2.................",  //
        "..22................",  //
    };
    std::string text;
    for (int x = 0; x < kBoardWidth; x++) {
        for (int y = 0; y < kBoardHeight; y++) {
            const char c = rows[y][x];
            const int v = c == '#' ? -1 : c == '+' ? -2 : c == '.' ? 0 : c - '0';
            text += std::to_string(v) + (y + 1 < kBoardHeight ? "," : "");
        }
        text += "\n";
    }
    return text;
}
