// The made room being played: its code and its start.
#include "shell/made_room.h"

#include <string>

#include "shell/globals.h"

namespace {
bool playing = false;
std::string code;
Board start;
}  // namespace

void playMadeRoom(const MadeRoom& room) {
    playing = true;
    code = room.code;
    start = room.board;
    currentLevel = kMadeRoom;
}

void stopMadeRoom() { playing = false; }

const char* playedCode() { return playing ? code.c_str() : nullptr; }

bool loadMadeRoom(Board& board) {
    if (!playing) return false;
    board = start;
    return true;
}
