// What the room screenshots show: the room solved, and one block picked up,
// turned to fit and carried towards its place, as pad input.
#pragma once

#include <string>
#include <vector>

#include "puzzle/board.h"

struct RoomPlan {
    int solved[kBoardWidth][kBoardHeight];  // the room layer once every block is in place
    int block = 0;                          // the block carried in the play screenshot
    int pickX = 0, pickY = 0;               // the cell of it the hand picks up
    std::vector<int> turns;                 // buttons pressed after the pick-up (B, X)
    int carryX = 0, carryY = 0;             // cells to carry it right (+) and down (+)
};

// Plans the room now in the board's room layer (`currentLevel` names it).
// Uses the board's own operations to find the turns, so the board is
// scratch afterwards. False with `error` set when the room cannot be solved.
bool planRoom(RoomPlan& plan, std::string& error);

// A small three-block room of our own, as a level file, for trees where the
// real rooms are not built yet.
std::string standInRoom();
