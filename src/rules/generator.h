// Rooms made from a code of six letters: the same code gives the same room on
// every build, its area outlined by walls, its blocks lying around it, the
// ways to fill it counted by the solver and its difficulty set by the code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rules/board.h"
#include "rules/shapes.h"

namespace pv {
class Solver;
}

constexpr int kRoomCodeLength = 6;  // letters A to Z

// The room number the board rules take for a made room: its walls alone
// decide its area.
constexpr int kMadeRoom = 0;

enum class Difficulty { easy, medium, hard };
constexpr int kDifficultyCount = 3;

// What each difficulty asks of a room: its number of blocks and the most
// ways to fill its area (every tiling, as the hints count them).
struct DifficultyBand {
    int fewestBlocks;
    int mostBlocks;
    int mostWays;
};
const DifficultyBand& difficultyBand(Difficulty difficulty);

// Whether `text` is six capital letters A to Z.
bool isRoomCode(const std::string& text);

// The difficulty of a code: the sum of its letters (A = 0 .. Z = 25), mod 3.
Difficulty codeDifficulty(const std::string& code);

// A code of difficulty `difficulty` made from any number: the same number
// always gives the same code.
std::string codeFromNumber(uint64_t number, Difficulty difficulty);

// The UTC day of a moment in seconds since 1970-01-01 00:00 UTC (day 0
// began then): the day the room of the day belongs to.
int64_t dayOfTime(int64_t unixSeconds);

// The room of the day for a moment in seconds since 1970-01-01 00:00 UTC:
// one code a day, changing at midnight UTC, the difficulties in turn.
std::string dayCode(int64_t unixSeconds);

struct MadeRoom {
    std::string code;
    Difficulty difficulty = Difficulty::easy;
    Board board;             // the room layer; nothing held
    pv::Shape area;          // the cells to fill
    int blockCount = 0;
    uint64_t ways = 0;       // every tiling of the area by the blocks
    int attempts = 0;        // rooms laid out before this one was taken
};

// Makes the room of a code a slice at a time: work() until it returns true.
// Each call does one step: lays out one room, or sets up its solver's
// placements, or builds a few cells of the solver's tables, or searches at
// most `budget` placements, so a screen can make a room between its frames,
// even on the slowest handheld.
class RoomMaker {
public:
    explicit RoomMaker(const std::string& code);  // isRoomCode(code) must hold
    ~RoomMaker();
    RoomMaker(const RoomMaker&) = delete;
    RoomMaker& operator=(const RoomMaker&) = delete;

    bool work(uint64_t budget);
    bool ready() const { return done; }
    const MadeRoom& room() const { return made; }  // once ready

    // Solver placements searched so far, for the benchmarks.
    uint64_t nodes() const { return searched; }

private:
    bool layOut();

    uint64_t state;  // the code's random stream
    MadeRoom made;
    // A room is made in steps, each its own call: the layout, the solver's
    // placements, its tables a few cells at a time, then slices of the count.
    std::vector<pv::Shape> pieces;       // the blocks of the room laid out; empty before
    std::unique_ptr<pv::Solver> solver;  // counting the ways of the room laid out
    bool counting = false;               // the solver's tables are built
    uint64_t counted = 0;
    uint64_t searched = 0;
    bool done = false;
};

// The whole room of a code at once.
MadeRoom makeRoom(const std::string& code);
