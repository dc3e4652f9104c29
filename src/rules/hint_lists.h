// The lists of ways made at build time (tools/hints) and shipped with the
// data, so that a room whose listing is long has its hints at its first
// frame: their file's text, written and read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One room's list: the ways of each class as RoomWays::classes() gives them.
struct HintList {
    int room = 0;
    int blocks = 0;
    uint32_t check = 0;  // RoomWays::layoutCheck() of the room it was made for
    std::vector<uint16_t> rows;
};

// The most placements a block may have in a list's file (two letters of 64).
constexpr size_t kHintListPlacements = 64 * 64;
// The most a lists file may hold.
constexpr size_t kHintListsLimit = 8000000;

// The file: a first line, a line a room ("room 36 blocks 13 ways 16146
// check 1a2b3c4d"), its ways a line each (two letters a block), and a last
// line with a check of everything before it.
std::string hintListsText(const std::vector<HintList>& lists);

// Reads the text back; false with `why` when it is not whole and sound.
bool readHintLists(const std::string& text, std::vector<HintList>* lists, std::string* why);
