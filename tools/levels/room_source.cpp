// Reading room sources: header lines, then the picture of the board.
#include "room_source.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace rooms {

namespace {

// The wall kind whose mark is `c`, or nullptr.
const WallKind* wallMarked(char c) {
    for (const WallKind& w : kWallKinds)
        if (w.mark == c) return &w;
    return nullptr;
}

// Takes digits alone, so a sign, a blank or an empty text is refused and *value stays as it was.
// The limit of 18 digits keeps std::stoull from throwing: the largest text accepted, eighteen
// nines, is below 2^64.
bool readNumber(const std::string& text, uint64_t* value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 18)
        return false;
    *value = std::stoull(text);
    return true;
}

}  // namespace

// Goes through the text once, with `row` as its state: at 0 header lines are still accepted, up to
// 15 board rows are read, and at 16 nothing but blank lines may follow. A fault does not end the
// reading, so one run reports as many as it can; *room is then left partly filled.
bool parseRoomSource(const std::string& text, const std::string& name, const BlockTable& blocks,
                     RoomSource* room, std::vector<std::string>* faults) {
    *room = RoomSource{};
    // The caller's list may already hold messages, so success means that none were added here, not
    // that the list is empty.
    const size_t faultsBefore = faults->size();
    auto fault = [&](int line, int column, const std::string& what) {
        faults->push_back(name + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + what);
    };
    std::istringstream in(text);
    std::string line;
    int lineNo = 0, row = 0;
    bool haveRoom = false, haveSolutions = false;
    while (std::getline(in, line)) {
        ++lineNo;
        // The text may come from a file read in binary, where a CRLF ending leaves its '\r' and
        // would make a row of 20 characters count 21.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Skipped only before the board starts; a blank line between board rows counts as a row of
        // the wrong length.
        if (row == 0 && (line.empty() || line[0] == '#')) continue;
        // Header lines: a lower-case key, ": " and a number.
        const size_t colon = line.find(": ");
        if (row == 0 && colon != std::string::npos && colon > 0 &&
            line.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == colon) {
            const std::string key = line.substr(0, colon), value = line.substr(colon + 2);
            uint64_t n = 0;
            if (!readNumber(value, &n)) {
                // Columns are counted from 1: in "room: x" the colon is at index 4 and the value
                // starts at column 7.
                fault(lineNo, (int)colon + 3, "expected a number after '" + key + ":'");
            } else if (key == "room") {
                room->room = (int)n;
                // The range is tested on the 64-bit n, so a number cut short by the cast to int
                // cannot pass.
                haveRoom = n >= 1 && n <= 99;
                if (!haveRoom) fault(lineNo, (int)colon + 3, "room number " + value + " is out of 1..99");
            } else if (key == "solutions") {
                room->solutions = n;
                haveSolutions = true;
            } else {
                fault(lineNo, 1, "unknown header '" + key + "'");
            }
            continue;
        }
        if (row == kRows) {
            if (line.find_first_not_of(" \t") != std::string::npos)
                fault(lineNo, 1, "text after the 16 rows of the board");
            continue;
        }
        if ((int)line.size() != kColumns)
            fault(lineNo, 1, "a board row has 20 characters, this one " + std::to_string(line.size()));
        // A row of the wrong length is still read as far as it fits, which finds its other faults
        // and keeps x inside the grid.
        for (int x = 0; x < kColumns && x < (int)line.size(); ++x) {
            const char c = line[x];
            int value = 0;
            if (c == kAreaChar) {
                // The cell's value stays 0, plain floor; the mark survives only in `area`.
                room->area.push_back(pv::Cell{x, row});
            } else if (const WallKind* wall = wallMarked(c)) {
                value = wall->value;
            } else if (const BlockKind* block = blocks.byLetter(c)) {
                value = block->number;
            } else if (c != kFloorChar) {
                fault(lineNo, x + 1, std::string("'") + c + "' is no floor, wall or block of the table");
            }
            room->grid.at(x, row) = value;
        }
        ++row;
    }
    // Something missing has no line of its own, so these faults name the last line read.
    if (!haveRoom) fault(lineNo, 1, "no 'room:' line");
    if (!haveSolutions) fault(lineNo, 1, "no 'solutions:' line");
    if (row < kRows) fault(lineNo, 1, "the board has 16 rows, this one " + std::to_string(row));
    return faults->size() == faultsBefore;
}

// If the file cannot be opened, *room is left untouched; otherwise parseRoomSource resets it
// first.
bool readRoomSource(const std::string& path, const BlockTable& blocks, RoomSource* room,
                    std::vector<std::string>* faults) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        faults->push_back(path + ": cannot be opened");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseRoomSource(text.str(), path, blocks, room, faults);
}

std::string roomPicture(const Grid& grid, const BlockTable& blocks) {
    std::string text;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const int v = grid.at(x, y);
            const BlockKind* block = blocks.byNumber(v);
            // Wall values run down from -1, so -1 picks entry 0 and -3 entry 2; kWallKinds must
            // keep that order. The bound kLowestWall keeps the index inside the table.
            const char wall = v < 0 && v >= kLowestWall ? kWallKinds[-v - 1].mark : 0;
            text += wall ? wall : block ? block->letter : v == 0 ? kFloorChar : '?';
        }
        text += '\n';
    }
    return text;
}

}  // namespace rooms
