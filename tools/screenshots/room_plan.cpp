// The bot's plan for the room screenshots, and the frame worth showing in it.
#include "room_plan.h"

#include <vector>

#include "planner.h"
#include "puzzle/board.h"
#include "room_targets.h"

namespace {

bool heldOverWall(const Board& board) {
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if (board.cell[kHeldLayer][x][y] > 0 && board.cell[kRoomLayer][x][y] < 0) return true;
    return false;
}

}  // namespace

bool planRoomPlay(int room, RoomPlay& play, std::string& error) {
    bot::Targets targets;
    if (!bot::solveRoom(puzzleBoard, room, &targets, &error) ||
        !bot::planRoom(puzzleBoard, room, targets, &play.plan, &error))
        return false;

    // Replay the plan to find the carries, and in them the frames where the
    // held block lies over the walls: drawn on top of them it is plainly
    // held (over a lying block it would look dropped).
    struct Carry {
        int first, last;
        std::vector<int> overWalls;
    };
    std::vector<Carry> carries;
    bot::PlaySim sim(puzzleBoard, room);
    for (int f = 0; f < int(play.plan.size()); f++) {
        sim.step(play.plan[f]);
        if (!sim.board().holding) continue;
        if (carries.empty() || carries.back().last != f - 1) carries.push_back({f, f, {}});
        carries.back().last = f;
        if (heldOverWall(sim.board())) carries.back().overWalls.push_back(f);
    }
    if (carries.empty()) {
        error = "the plan never holds a block";
        return false;
    }

    // The carry nearest the middle of the room's work that crosses a wall,
    // half way through that crossing; else the middle carry, half way.
    const int middle = int(carries.size()) / 2;
    for (int d = 0; d < int(carries.size()); d++) {
        for (int i : {middle - d, middle + d}) {
            if (i < 0 || i >= int(carries.size()) || carries[i].overWalls.empty()) continue;
            const std::vector<int>& frames = carries[i].overWalls;
            play.shownFrame = frames[frames.size() / 2];
            return true;
        }
    }
    play.shownFrame = (carries[middle].first + carries[middle].last) / 2;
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
