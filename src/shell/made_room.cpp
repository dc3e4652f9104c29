// The made room being played: its code and its start.
#include "shell/made_room.h"

#include <string>

#include "shell/globals.h"

namespace {
bool playing = false;
std::string code;
long day = kNoDay;
Board start;
std::string asked;
}  // namespace

void playMadeRoom(const MadeRoom& room, long roomDay) {
    playing = true;
    code = room.code;
    day = roomDay;
    start = room.board;
    currentLevel = kMadeRoom;
}

void stopMadeRoom() { playing = false; }

const char* playedCode() { return playing ? code.c_str() : nullptr; }

long playedDay() { return playing ? day : kNoDay; }

bool loadMadeRoom(Board& board) {
    if (!playing) return false;
    board = start;
    return true;
}

bool codeFromLink(const std::string& fragment, std::string* code) {
    const std::string prefix = "#room=";
    if (fragment.compare(0, prefix.size(), prefix) != 0) return false;
    std::string letters = fragment.substr(prefix.size());
    for (char& c : letters)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (!isRoomCode(letters)) return false;
    *code = letters;
    return true;
}

void askForRoom(const std::string& room) { asked = room; }

std::string takeAskedRoom() {
    std::string room;
    room.swap(asked);
    return room;
}
