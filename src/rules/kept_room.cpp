// The room in progress and the text of its file.
#include "rules/kept_room.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "rules/generator.h"
#include "rules/progress.h"

namespace {

// Saving runs from keptRoomOf, which takes a snapshot of the board and play state, to
// keptRoomText, which writes it out; loading runs back through readKeptRoomText and then
// resumeKeptRoom. The reader judges form and ranges, while resumeKeptRoom judges whether the
// blocks and moves suit the room, so both must succeed before play goes on. Writer and reader
// share the keys and their order, so a change to one needs the same change in the other. Both
// loading steps work on local copies and hand over their results once every check has passed.
const char kHeader[] = "Pentavale room in progress";
const char kEnd[] = "End";
const char kNone[] = "Room=none";

// A whole decimal number, optionally signed, within [low, high].
constexpr long kLatestDay = 2932896;  // 9999-12-31, in days since 1970

bool readInt(const std::string& text, long low, long high, long* value) {
    if (text.empty() || text.size() > 12) return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "12x" and a lone "-" leave `end` on a
    // character and are refused. It would skip a leading space or plus sign by itself, hence the
    // tests on text[0].
    if (*end != '\0' || text[0] == '+' || text[0] == ' ' || v < low || v > high) return false;
    *value = v;
    return true;
}

// "x,y" of a cell on the board.
bool readCell(const std::string& text, int* x, int* y) {
    // Both numbers are read before either is stored, so a bad cell leaves x and y untouched.
    const size_t comma = text.find(',');
    long a, b;
    if (comma == std::string::npos || !readInt(text.substr(0, comma), 0, kBoardWidth - 1, &a) ||
        !readInt(text.substr(comma + 1), 0, kBoardHeight - 1, &b))
        return false;
    *x = int(a);
    *y = int(b);
    return true;
}

std::string rowText(const Board& board, int y) {
    std::string text;
    for (int x = 0; x < kBoardWidth; x++) text += (x ? "," : "") + std::to_string(board.cell[kRoomLayer][x][y]);
    return text;
}

// 20 values of room cells into row `y`.
bool readRow(const std::string& text, Board* board, int y) {
    std::stringstream in(text);
    std::string value;
    int x = 0;
    while (std::getline(in, value, ',')) {
        long v;
        // The width is tested before the write, so a value too many is refused instead of landing
        // past the board's edge.
        if (x >= kBoardWidth || !readInt(value, kLowestWall, kHighestBlock, &v)) return false;
        board->cell[kRoomLayer][x++][y] = int(v);
    }
    // getline yields no empty last value after a trailing comma, so that comma is looked for
    // separately. An empty text has already failed on the count before back() is reached.
    return x == kBoardWidth && text.back() != ',';
}

// "4:3,5 3,6 4,6": a block and the cells it lay on.
bool readMove(const std::string& text, BlockPlace* move) {
    const size_t colon = text.find(':');
    long value;
    if (colon == std::string::npos || !readInt(text.substr(0, colon), 1, kHighestBlock, &value)) return false;
    move->value = int(value);
    std::stringstream in(text.substr(colon + 1));
    std::string cell;
    while (in >> cell) {
        int x, y;
        if (!readCell(cell, &x, &y)) return false;
        move->cells.push_back({x, y});
    }
    // A block with no cells is refused. A cell named twice passes here, but resumeKeptRoom then
    // finds it occupied and turns the room down.
    return !move->cells.empty();
}

// The count of cells of each block value, and the walls, of a room layer.
struct Makeup {
    // Blocks are compared by size alone, since play moves them about; walls are compared cell by
    // cell, since they stay put.
    int blocks[kHighestBlock + 1] = {};
    int wallKind[kBoardWidth][kBoardHeight] = {};
    bool operator==(const Makeup& o) const {
        return std::equal(std::begin(blocks), std::end(blocks), std::begin(o.blocks)) &&
               std::equal(&wallKind[0][0], &wallKind[0][0] + kBoardWidth * kBoardHeight, &o.wallKind[0][0]);
    }
};

Makeup makeupOf(const Board& board) {
    Makeup m;
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++) {
            const int v = board.cell[kRoomLayer][x][y];
            if (v > 0) m.blocks[v]++;
            m.wallKind[x][y] = v < 0 ? v : 0;
        }
    return m;
}

}  // namespace

// The hint count is not among the arguments and stays 0 in the result.
KeptRoom keptRoomOf(const PlayedRoom& room, const Board& board, const PlayState& play, long seconds) {
    KeptRoom kept;
    kept.room = room;
    kept.now = board;
    // Clamped to the range readKeptRoomText accepts, so that the text written from it can be read
    // back.
    kept.seconds = std::clamp(seconds, 0L, kLongestTime);
    kept.handX = play.handX;
    kept.handY = play.handY;
    kept.moves = play.moves;
    if (board.holding)
        for (const auto& c : play.lifted.cells) kept.now.cell[kRoomLayer][c.first][c.second] = play.lifted.value;
    // The held block now lies in the room layer, so the held layer is emptied to keep it from
    // being on the board twice.
    for (auto& column : kept.now.cell[kHeldLayer])
        for (int& v : column) v = 0;
    kept.now.holding = false;
    return kept;
}

bool resumeKeptRoom(const KeptRoom& kept, Board& board, PlayState& play) {
    if (!(makeupOf(kept.now) == makeupOf(board))) return false;
    // Every move must undo onto free floor, one after another, to the start.
    Board undone = kept.now;
    // Newest move first, because each move's cells are known to be free only once the later moves
    // are undone.
    for (auto m = kept.moves.rbegin(); m != kept.moves.rend(); ++m) {
        int count = 0;
        // The block is lifted off whole before its old cells are tested, so a move of one step,
        // where old and new cells overlap, does not collide with itself.
        for (auto& column : undone.cell[kRoomLayer])
            for (int& v : column)
                if (v == m->value) v = 0, count++;
        if (count != int(m->cells.size())) return false;
        for (const auto& c : m->cells) {
            int& v = undone.cell[kRoomLayer][c.first][c.second];
            // Anything but 0 refuses the move: walls are negative, other blocks positive.
            if (v != 0) return false;
            v = m->value;
        }
    }
    board = kept.now;
    play.moves = kept.moves;
    play.handX = kept.handX;
    play.handY = kept.handY;
    play.handHidden = false;
    return true;
}

std::string keptRoomText(const KeptRoom& kept) {
    std::string text = std::string(kHeader) + "\n";
    const PlayedRoom& room = kept.room;
    switch (room.kind) {
    // A campaign room needs only its number, from which the reader rebuilds it; a made room
    // carries its start along.
    case RoomKind::campaign: text += "Room=" + std::to_string(room.number) + "\n"; break;
    case RoomKind::made:
        text += "Code=" + room.code + "\n";
        if (room.day != kNoDay) text += "Day=" + std::to_string(room.day) + "\n";
        for (int y = 0; y < kBoardHeight; y++) text += "Start=" + rowText(room.start, y) + "\n";
        break;
    }
    text += "Seconds=" + std::to_string(kept.seconds) + "\n";
    text += "Hints=" + std::to_string(kept.hints) + "\n";
    text += "Hand=" + std::to_string(kept.handX) + "," + std::to_string(kept.handY) + "\n";
    for (int y = 0; y < kBoardHeight; y++) text += "Row=" + rowText(kept.now, y) + "\n";
    for (const BlockPlace& m : kept.moves) {
        text += "Move=" + std::to_string(m.value) + ":";
        for (size_t i = 0; i < m.cells.size(); i++)
            text += (i ? " " : "") + std::to_string(m.cells[i].first) + "," + std::to_string(m.cells[i].second);
        text += "\n";
    }
    return text + kEnd + "\n";
}

std::string noKeptRoomText() { return std::string(kHeader) + "\n" + kNone + "\n" + kEnd + "\n"; }

std::string readKeptRoomText(const std::string& text, KeptRoom* kept, bool* inProgress) {
    *kept = KeptRoom();
    *inProgress = false;
    if (text.empty()) return "the file is empty";
    // getline would return a last line without its newline as if it were whole, so a cut such as
    // "Seconds=8" from "Seconds=83" is caught here.
    if (text.back() != '\n') return "the file is cut short";
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Lets a file with Windows line ends read the same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    size_t at = 0;
    auto line = [&](size_t i) { return "line " + std::to_string(i + 1); };
    // The value after `key=` on the next line, or false.
    auto next = [&](const std::string& key, std::string* value) {
        // `at` moves on only when the key matches, so an optional or alternative key can be tried
        // and the same line offered to the next one. After a match the line just read is at - 1,
        // which the messages below use.
        if (at >= lines.size() || lines[at].compare(0, key.size() + 1, key + "=") != 0) return false;
        *value = lines[at++].substr(key.size() + 1);
        return true;
    };
    if (lines.empty() || lines[at++] != kHeader) return "the file does not begin with \"" + std::string(kHeader) + "\"";
    if (at < lines.size() && lines[at] == kNone) {
        // With the header at 0 and Room=none at 1, the file must have exactly three lines.
        if (at + 2 != lines.size() || lines[at + 1] != kEnd) return line(at + 1) + ": End expected";
        return "";
    }
    // Filled in place of `kept`, so a failure further down leaves the caller with an empty
    // KeptRoom.
    KeptRoom read;
    std::string value;
    long number;
    if (next("Code", &value)) {
        if (!isRoomCode(value)) return line(at - 1) + ": \"" + value + "\" is no room's code";
        MadeRoom made;
        made.code = value;
        long day = kNoDay;
        if (next("Day", &value)) {
            if (!readInt(value, 0, kLatestDay, &number)) return line(at - 1) + ": Day=" + value + " is no day";
            day = number;
        }
        for (int y = 0; y < kBoardHeight; y++) {
            // Remembered because next() may already have stepped past the line when readRow
            // refuses it; the message then names the right line either way.
            const size_t here = at;
            if (!next("Start", &value) || !readRow(value, &made.board, y))
                return line(here) + ": a row of the room's start expected";
        }
        read.room = madeRoom(made, day);
    } else if (next("Room", &value)) {
        if (!readInt(value, 1, kRoomCount, &number))
            return line(at - 1) + ": Room=" + value + " is not a room of 1.." + std::to_string(kRoomCount);
        read.room = campaignRoom(int(number));
    } else {
        return line(at) + ": Room or Code expected";
    }
    size_t here = at;
    if (!next("Seconds", &value) || !readInt(value, 0, kLongestTime, &number))
        return line(here) + ": Seconds expected, up to " + std::to_string(kLongestTime);
    read.seconds = number;
    if (next("Hints", &value)) {
        if (!readInt(value, 0, kMostHintsKept, &number))
            return line(at - 1) + ": Hints=" + value + " is not 0.." + std::to_string(kMostHintsKept);
        read.hints = int(number);
    }
    here = at;
    if (!next("Hand", &value) || !readCell(value, &read.handX, &read.handY))
        return line(here) + ": Hand=x,y expected on the board";
    for (int y = 0; y < kBoardHeight; y++) {
        here = at;
        if (!next("Row", &value) || !readRow(value, &read.now, y))
            return line(here) + ": a row of " + std::to_string(kBoardWidth) + " cells expected";
    }
    // The first line that is not a Move ends the loop, and it has to be End.
    for (here = at; next("Move", &value); here = at) {
        BlockPlace m;
        if (!readMove(value, &m)) return line(here) + ": Move=block:x,y x,y... expected";
        read.moves.push_back(m);
    }
    if (at >= lines.size() || lines[at] != kEnd) return line(at) + ": End expected";
    if (at + 1 != lines.size()) return line(at + 1) + ": a line after End";
    *kept = read;
    *inProgress = true;
    return "";
}
