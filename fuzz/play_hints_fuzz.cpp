// Fuzz target: the play screen's frames on a small room a block or two from
// full, with L and R among the presses. The play rule moves the blocks, the
// screen's hints answer as in the game, and every answer is checked against
// a list of the room's ways of our own, up to the drop that fills the room.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_common.h"
#include "platform/buttons.h"
#include "puzzle/board.h"
#include "puzzle/board_draw.h"
#include "puzzle/hints.h"
#include "rules/hints.h"
#include "rules/play_rule.h"
#include "rules/solver.h"
#include "shell/background_work.h"
#include "shell/globals.h"

namespace {

constexpr int kRoom = 1;  // the plain rule: the walled area full

// Rooms drawn as text, a row a string: '#' wall, '.' floor, '1'-'9' blocks.
const std::vector<std::vector<std::string>> kRooms = {
    {
        // A corridor and three blocks of one, two and four cells.
        "....................",
        "#########...........",
        "#.......#...........",
        "#########...........",
        "....................",
        "..1..22..3333.......",
    },
    {
        // Three blocks of one shape.
        "....................",
        "#####...............",
        "#...#...11..22..33..",
        "#...#...............",
        "#####...............",
    },
    {
        // A notch below the corridor with an open side: a block can hang
        // out of the area.
        "....................",
        "#########...........",
        "#.......#...........",
        "####.####...........",
        "....................",
        "....#...............",
        "....................",
        "..1..22..3333..4....",
    },
    {
        // A 4 x 3 box: two L blocks, mirror images, and a square.
        "....................",
        "######..............",
        "#....#..1...2.......",
        "#....#..1...2..33...",
        "#....#..11.22..33...",
        "######..............",
    },
};

Board pictureBoard(const std::vector<std::string>& rows) {
    Board b;
    for (int y = 0; y < int(rows.size()); y++)
        for (int x = 0; x < kBoardWidth; x++) {
            const char c = rows[y][x];
            b.cell[kRoomLayer][x][y] = c == '#' ? -1 : c == '.' ? 0 : c - '0';
        }
    return b;
}

// A room, one way to fill it, and our own list of its ways: the oracle.
struct Room {
    Board start;
    RoomLayout layout;
    std::vector<pv::Shape> way;  // per block of the layout, empty when none fills the area
    std::unique_ptr<RoomWays> ways;
};

Room& roomAt(size_t i) {
    static std::map<size_t, Room> rooms;
    auto found = rooms.find(i);
    if (found != rooms.end()) return found->second;
    Room& r = rooms[i];
    r.start = pictureBoard(kRooms[i]);
    r.layout = roomLayout(r.start, kRoom);
    pv::Solution s;
    if (pv::Solver(r.layout.area, r.layout.blocks).findFirst(&s)) r.way = s.pieces;
    r.ways = std::make_unique<RoomWays>(r.start, kRoom);
    r.ways->work(UINT64_MAX);
    return r;
}

// Block `number` taken off both layers.
void lift(Board& b, int number) {
    for (int layer : {kRoomLayer, kHeldLayer})
        for (int x = 0; x < kBoardWidth; x++)
            for (int y = 0; y < kBoardHeight; y++)
                if (b.cell[layer][x][y] == number) b.cell[layer][x][y] = 0;
}

int cellsOf(const Board& b, int number) {
    int n = 0;
    for (int layer : {kRoomLayer, kHeldLayer})
        for (int x = 0; x < kBoardWidth; x++)
            for (int y = 0; y < kBoardHeight; y++) n += b.cell[layer][x][y] == number;
    return n;
}

bool inArea(const Room& r, const pv::Cell& c) {
    return std::find(r.layout.area.begin(), r.layout.area.end(), c) != r.layout.area.end();
}

// Where block `number` lies: in the area (any cell of it), or not.
bool putInArea(const Room& r, const Board& b, int number) {
    for (const pv::Cell& c : r.layout.area)
        if (b.cell[kRoomLayer][c.x][c.y] == number) return true;
    return false;
}

// The start a step or two from full: every block on its cells of one way
// but the one or two that `out` leaves out, which lie where the room has
// them; by `hand`, the first of those hangs in the hand over its place, or
// shifted from it by up to a cell.
Board startBoard(const Room& r, uint8_t out, uint8_t hand, int& held) {
    Board b = r.start;
    held = 0;
    if (r.way.empty()) return b;
    const size_t n = r.layout.blocks.size();
    const size_t out1 = out % n, out2 = out / 16 % (n + 1);  // out2 == n: one block only
    for (size_t i = 0; i < n; i++) {
        if (i == out1 || i == out2) continue;
        const int number = r.layout.blockNumbers[i];
        lift(b, number);
        for (const pv::Cell& c : r.way[i]) b.cell[kRoomLayer][c.x][c.y] = number;
    }
    if (hand & 0x80) {
        const int number = r.layout.blockNumbers[out1];
        const bool shifted = hand & 0x40;
        const int dx = shifted ? hand % 3 - 1 : 0, dy = shifted ? hand / 3 % 3 - 1 : 0;
        lift(b, number);
        for (const pv::Cell& c : r.way[out1]) {
            const int x = std::clamp(c.x + dx, 0, kBoardWidth - 1), y = std::clamp(c.y + dy, 0, kBoardHeight - 1);
            b.cell[kHeldLayer][x][y] = number;
        }
        if (cellsOf(b, number) == int(r.way[out1].size())) {
            held = number;
            b.holding = true;
        } else {
            lift(b, number);  // squeezed at the edge: back where the room has it
            for (int x = 0; x < kBoardWidth; x++)
                for (int y = 0; y < kBoardHeight; y++)
                    if (r.start.cell[kRoomLayer][x][y] == number) b.cell[kRoomLayer][x][y] = number;
        }
    }
    return b;
}

// A press code: the buttons of the play screen, or nothing.
constexpr int kPresses[16] = {
    button::up, button::upLeft, button::left, button::downLeft, button::down, button::downRight,
    button::right, button::upRight, button::a, button::b, button::x, button::l,
    button::r, button::a, button::start, -1,
};

// The answer on screen checked against the oracle, after a frame whose L
// or R was answered.
void checkHint(const Room& r, const Hint& h, const Board& b) {
    const RoomWays& ways = *r.ways;
    if (h.kind == Hint::place) {
        FUZZ_CHECK(std::find(r.layout.blockNumbers.begin(), r.layout.blockNumbers.end(), h.block) !=
                   r.layout.blockNumbers.end());
        FUZZ_CHECK(int(h.cells.size()) == cellsOf(b, h.block));
        for (const pv::Cell& c : h.cells) FUZZ_CHECK(inArea(r, c));
        FUZZ_CHECK(!putInArea(r, b, h.block));
        Board there = b;
        lift(there, h.block);
        for (const pv::Cell& c : h.cells) there.cell[kRoomLayer][c.x][c.y] = h.block;
        there.holding = false;
        FUZZ_CHECK(ways.waysLeft(there) > 0);
    } else if (h.kind == Hint::takeOut) {
        FUZZ_CHECK(!h.blocks.empty());
        FUZZ_CHECK(std::find(h.blocks.begin(), h.blocks.end(), h.block) != h.blocks.end());
        Board without = b;
        for (int number : h.blocks) {
            FUZZ_CHECK(putInArea(r, b, number));
            lift(without, number);
        }
        FUZZ_CHECK(ways.waysLeft(b) == 0);
        FUZZ_CHECK(ways.waysLeft(without) > 0);
    }
}

uint64_t inputs = 0, filled = 0, hintsSeen = 0;

void report() {
    if (std::getenv("PV_FUZZ_STATS"))
        std::fprintf(stderr, "play_hints_fuzz: %llu inputs, %llu reached the filled board, %llu hints checked\n",
                     (unsigned long long)inputs, (unsigned long long)filled, (unsigned long long)hintsSeen);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterScratchFolder();
    audioAvailable = false;  // the sounds need no mixer
    std::atexit(report);
    return 0;
}

// Input: a room, its start (two bytes), then four bytes a frame: three
// presses in their order and the directions held down.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    inputs++;
    const Room& r = roomAt(data[0] % kRooms.size());
    int held = 0;
    const Board start = startBoard(r, data[1], data[2], held);
    // The room started as it loads, its ways listed, then played to `start`.
    PlayState play;
    puzzleBoard = r.start;
    playStart(play, puzzleBoard, kRoom);
    hintsStart(kRoom);
    finishHintsListing();
    FUZZ_CHECK(waysListed(kRoom));
    puzzleBoard = start;
    play.handHidden = held != 0;

    std::vector<int> before;
    for (int number : r.layout.blockNumbers) before.push_back(cellsOf(puzzleBoard, number));
    for (size_t at = 3; at + 4 <= size && !play.solved; at += 4) {
        bool asked = false, counted = false;
        for (int i = 0; i < 3; i++) {
            const int b = kPresses[data[at + i] % 16];
            if (b == button::l) {
                askHint(), asked = true;
            } else if (b == button::r) {
                askWaysLeft(), counted = true;
            } else if (b == button::start) {
                puzzleBoard = r.start;
                playRestart(play, puzzleBoard);
                hintsStart(kRoom);
                asked = counted = false;  // a room started again forgets its questions
            } else if (b >= 0) {
                playPress(play, puzzleBoard, b);
            }
        }
        std::vector<int> down;
        for (int d = 0; d < kDirectionCount; d++)
            if (data[at + 3] >> d & 1) down.push_back(d);
        const Hint* wasShown = shownHint();
        const Hint shownBefore = wasShown ? *wasShown : Hint();
        playHeld(play, puzzleBoard, down);
        const Board askedOn = puzzleBoard;
        const int handX = play.handX, handY = play.handY;
        hintsFrame(play);
        runFrameWork();

        for (size_t i = 0; i < before.size(); i++)
            FUZZ_CHECK(cellsOf(puzzleBoard, r.layout.blockNumbers[i]) == before[i]);
        if (play.solved) {
            filled++;
            // The full board itself: one way left, and nothing to put.
            FUZZ_CHECK(r.ways->waysLeft(puzzleBoard) == 1);
            FUZZ_CHECK(r.ways->hint(puzzleBoard, play.handX, play.handY).kind == Hint::none);
            FUZZ_CHECK(!shownHint() || shownHint()->cells == shownBefore.cells);
            break;
        }
        if (counted) {
            char want[32];
            formatWaysText(want, sizeof want, r.ways->waysLeft(askedOn));
            FUZZ_CHECK(std::strcmp(hudNote, want) == 0);
        }
        if (asked) {
            // The screen shows what the list answers; a hint of none leaves
            // what showed before.
            const Hint* h = shownHint();
            const Hint direct = r.ways->hint(askedOn, handX, handY);
            if (direct.kind == Hint::none) {
                FUZZ_CHECK(!h || h->cells == shownBefore.cells);
            } else {
                FUZZ_CHECK(h && h->kind == direct.kind && h->block == direct.block && h->cells == direct.cells);
                hintsSeen++;
                checkHint(r, *h, askedOn);
            }
        }
    }
    hintsStop();
    return 0;
}
