// The ways to fill a room and the hints read off them, on small rooms drawn
// as text whose ways can be counted by hand, and the lists of ways made at
// build time: the shipped file holds what the solver lists at run time, and
// a damaged file or list is refused whole.
#include "rules/hints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/data_layout.h"
#include "rules/data_file.h"
#include "rules/hint_lists.h"
#include "rules/level.h"
#include "room_pictures.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// The list made whole in one go.
struct Ways {
    Ways(const Board& start, int room = 1) : ways(start, room) { ways.work(UINT64_MAX); }
    RoomWays ways;
};

pv::Shape cellsOf(const Board& b, int layer, int block) {
    pv::Shape cells;
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if (b.cell[layer][x][y] == block) cells.push_back(pv::Cell{x, y});
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Block `block` lifted from wherever it lies and put on `cells`.
Board moved(Board b, int block, const pv::Shape& cells) {
    for (int layer : {kRoomLayer, kHeldLayer})
        for (const pv::Cell& c : cellsOf(b, layer, block)) b.cell[layer][c.x][c.y] = 0;
    for (const pv::Cell& c : cells) b.cell[kRoomLayer][c.x][c.y] = block;
    return b;
}

pv::Shape row(int y, int x0, int x1) {
    pv::Shape cells;
    for (int x = x0; x <= x1; x++) cells.push_back(pv::Cell{x, y});
    return cells;
}

// A 3 x 2 area and three blocks of two cells: its three ways, each block
// of the same shape in any of them.
const std::vector<std::string> kDominoes = {
    "....................",  // 0
    "#####...............",  // 1
    "#...#...11..22..33..",  // 2
    "#...#...............",  // 3
    "#####...............",  // 4
};

// A corridor of seven cells with a notch below its middle, (4, 3), walled
// at (4, 5); (4, 4) is not in the area, having no walls beside it.
const std::vector<std::string> kNotched = {
    "....................",  // 0
    "#########...........",  // 1
    "#.......#...........",  // 2
    "####.####...........",  // 3
    "....................",  // 4
    "....#...............",  // 5
    "....................",  // 6
    "..1..22..3333..4....",  // 7
};

TEST(RoomWays, CountsTheWaysThatKeepEveryBlockPutIntoTheArea) {
    const Board start = boardOf(kCorridor);
    Ways w(start);
    ASSERT_TRUE(w.ways.ready());
    EXPECT_EQ(w.ways.ways(), 6);
    EXPECT_EQ(w.ways.waysLeft(start), 6);
    const struct {
        const char* what;
        Board board;
        int64_t left;
    } cases[] = {
        {"the one-cell block at the end", moved(start, 1, row(2, 1, 1)), 2},
        {"the four-cell block at the end", moved(start, 3, row(2, 4, 7)), 2},
        {"both, the rest is the two-cell block's", moved(moved(start, 1, row(2, 1, 1)), 3, row(2, 4, 7)), 1},
        {"the two-cell block in the middle", moved(start, 2, row(2, 3, 4)), 0},
        {"the one-cell block where the long one cannot pass", moved(start, 1, row(2, 4, 4)), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(w.ways.waysLeft(c.board), c.left) << c.what;
}

TEST(RoomWays, BlocksOfOneShapeSwappedAreOneWay) {
    const Board start = boardOf(kDominoes);
    Ways w(start);
    EXPECT_EQ(w.ways.ways(), 3);
    const Board oneUpright = moved(start, 3, {{1, 2}, {1, 3}});
    EXPECT_EQ(w.ways.waysLeft(oneUpright), 2);
    EXPECT_EQ(w.ways.waysLeft(moved(oneUpright, 1, {{2, 2}, {2, 3}})), 1);
    EXPECT_EQ(w.ways.waysLeft(moved(oneUpright, 1, {{2, 2}, {3, 2}})), 1);
}

// Only blocks in the area count: a held block is free, and a block with one
// cell in the area counts as put there, where no way keeps it.
TEST(RoomWays, TheHeldBlockIsFreeAndABlockOverTheEdgeIsPut) {
    Board b = moved(boardOf(kCorridor), 1, row(2, 1, 1));
    Ways w(b);
    EXPECT_EQ(w.ways.waysLeft(b), 2);
    pickUp(b, 1, 2, 1);
    b.holding = true;
    EXPECT_EQ(w.ways.waysLeft(b), 6);

    const Board notched = boardOf(kNotched);
    Ways notch(notched);
    ASSERT_GT(notch.ways.ways(), 0);
    const Board over = moved(notched, 2, {{4, 3}, {4, 4}});
    EXPECT_EQ(notch.ways.waysLeft(over), 0);
    const Hint h = notch.ways.hint(over, 10, 8);
    EXPECT_EQ(h.kind, Hint::takeOut);
    EXPECT_EQ(h.blocks, std::vector<int>{2});
    EXPECT_EQ(h.cells, (pv::Shape{{4, 3}, {4, 4}}));
}

TEST(RoomWays, FitsAnyBoardWithTheSameAreaAndBlocks) {
    const Board start = boardOf(kCorridor);
    RoomWays ways(start, 1);
    EXPECT_TRUE(ways.fits(start, 1));
    EXPECT_TRUE(ways.fits(moved(start, 3, row(7, 2, 5)), 1)) << "blocks elsewhere";
    EXPECT_FALSE(ways.fits(moved(start, 3, {{2, 7}, {3, 7}, {4, 7}, {4, 8}}), 1)) << "a block of another shape";
    Board walled = start;
    walled.cell[kRoomLayer][4][2] = -1;
    EXPECT_FALSE(ways.fits(walled, 1));
    EXPECT_FALSE(ways.fits(start, 17)) << "room 17 wants rows 6 to 8 filled";
}

TEST(RoomWays, ListsInSlicesAsInOneGo) {
    const Board start = boardOf(kCorridor);
    RoomWays ways(start, 1);
    int calls = 1;
    while (!ways.work(1)) calls++;
    EXPECT_GT(calls, 3);
    EXPECT_EQ(ways.ways(), 6);
    // The solver's tables a cell a call, the search and the turning into
    // columns in slices: the same list, in the same order.
    RoomWays whole(start, 1);
    EXPECT_TRUE(whole.work(UINT64_MAX));
    EXPECT_TRUE(ways.sameWays(whole));
}

// Blocks that cannot fill the area, and an area too large for the solver,
// leave no way and no hint.
TEST(RoomWays, NoWayNoHint) {
    Board noFit = boardOf(kCorridor);
    noFit.cell[kRoomLayer][12][5] = 0;  // the long block loses a cell
    Board tooLarge;  // walls round 7 x 10 = 70 cells, more than the solver takes
    for (int y = 1; y <= 12; y++) tooLarge.cell[kRoomLayer][0][y] = tooLarge.cell[kRoomLayer][8][y] = -1;
    for (int x = 0; x <= 8; x++) tooLarge.cell[kRoomLayer][x][1] = tooLarge.cell[kRoomLayer][x][12] = -1;
    tooLarge.cell[kRoomLayer][15][14] = 1;
    for (const Board& b : {noFit, tooLarge}) {
        Ways w(b);
        EXPECT_TRUE(w.ways.ready());
        EXPECT_EQ(w.ways.ways(), 0);
        EXPECT_EQ(w.ways.waysLeft(b), 0);
        EXPECT_EQ(w.ways.hint(b, 0, 0).kind, Hint::none);
    }
}

// With ways left the hint is a place of one more block in the most of them:
// the held block's, or a lying block's with the hand sent onto it.
TEST(RoomWays, HintsThePlaceInTheMostWaysLeft) {
    const Board start = boardOf(kCorridor);
    Ways w(start);
    // Every block and every place in the corridor, put there: the ways left.
    auto best = [&](const Board& b, const std::vector<int>& blocks) {
        int64_t most = 0;
        for (int block : blocks) {
            const int size = int(cellsOf(start, kRoomLayer, block).size());
            for (int x = 1; x + size - 1 <= 7; x++) {
                bool free = true;
                for (int i = 0; i < size; i++) {
                    const int v = b.cell[kRoomLayer][x + i][2];
                    free = free && (v == 0 || v == block);
                }
                if (free) most = std::max(most, w.ways.waysLeft(moved(b, block, row(2, x, x + size - 1))));
            }
        }
        return most;
    };

    const Board oneIn = moved(start, 2, row(2, 1, 2));  // ways: 1 then 4, or 4 then 1
    Hint h = w.ways.hint(oneIn, 19, 0);
    ASSERT_EQ(h.kind, Hint::place);
    EXPECT_TRUE(h.block == 1 || h.block == 3);
    EXPECT_EQ(h.cells.size(), cellsOf(start, kRoomLayer, h.block).size());
    EXPECT_EQ(w.ways.waysLeft(moved(oneIn, h.block, h.cells)), best(oneIn, {1, 3}));
    const pv::Shape lying = cellsOf(oneIn, kRoomLayer, h.block);
    EXPECT_NE(std::find(lying.begin(), lying.end(), pv::Cell{h.handX, h.handY}), lying.end())
        << "the hand goes onto the block";

    Board holding = oneIn;
    pickUp(holding, 9, 5, 3);
    holding.holding = true;
    h = w.ways.hint(holding, 0, 0);
    ASSERT_EQ(h.kind, Hint::place);
    EXPECT_EQ(h.block, 3);
    EXPECT_EQ(w.ways.waysLeft(moved(holding, 3, h.cells)), best(holding, {3}));
}

TEST(RoomWays, HintsTheFewestBlocksToTakeOutThatLeaveTheMostWays) {
    const Board start = boardOf(kCorridor);
    Ways w(start);
    const struct {
        const char* what;
        Board board;
        std::vector<int> out;
    } cases[] = {
        // Alone, the one-cell block at (4, 2) leaves no way for the long block.
        {"one block, its own fault", moved(moved(start, 1, row(2, 4, 4)), 2, row(2, 1, 2)), {1}},
        // Taking out the two-cell block at (5, 2) leaves 2 ways, taking out
        // the one-cell block at (1, 2) leaves 1.
        {"the one whose taking out leaves more ways",
         moved(moved(start, 1, row(2, 1, 1)), 2, row(2, 5, 6)), {2}},
        // Each alone leaves no way: (2, 2) parts a single cell off, (4, 2) to
        // (5, 2) leaves no four cells in a row.
        {"two blocks, each its own fault", moved(moved(start, 1, row(2, 2, 2)), 2, row(2, 4, 5)), {1, 2}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(w.ways.waysLeft(c.board), 0) << c.what;
        const Hint h = w.ways.hint(c.board, 10, 8);
        EXPECT_EQ(h.kind, Hint::takeOut) << c.what;
        EXPECT_EQ(h.blocks, c.out) << c.what;
        Board without = c.board;
        for (int block : h.blocks) without = moved(without, block, {});
        EXPECT_GT(w.ways.waysLeft(without), 0) << c.what;
    }
}

// Block `block`, lying on the room layer, lifted into the hand where it lies
// (a held block hangs over the cells it was taken from).
Board lifted(Board b, int block) {
    const pv::Shape cells = cellsOf(b, kRoomLayer, block);
    pickUp(b, cells[0].x, cells[0].y, block);
    b.holding = true;
    return b;
}

// Block `block` taken into the hand and carried over `cells`, whatever lies there.
Board heldOver(Board b, int block, const pv::Shape& cells) {
    b = moved(b, block, {});
    for (const pv::Cell& c : cells) b.cell[kHeldLayer][c.x][c.y] = block;
    b.holding = true;
    return b;
}

// Every state a player can bring about, down to the area full: L and R give
// an answer that holds for the board, and never read outside their lists.
TEST(RoomWays, AnswersOnEveryBoardUpToTheFullArea) {
    const Board corridor = boardOf(kCorridor);
    const Board notched = boardOf(kNotched);
    const Ways inCorridor(corridor), inNotched(notched);
    const Board full = moved(moved(moved(corridor, 1, row(2, 1, 1)), 2, row(2, 2, 3)), 3, row(2, 4, 7));
    // The one-cell block at (4, 2) leaves the long block no room.
    const Board stuck = moved(moved(corridor, 1, row(2, 4, 4)), 2, row(2, 1, 2));
    // Every block put, none free and none held; the two-cell block hangs
    // out of the notch, so no way keeps it.
    const Board askew =
        moved(moved(moved(moved(notched, 2, {{4, 3}, {4, 4}}), 1, row(2, 1, 1)), 3, row(2, 2, 5)), 4, row(2, 6, 6));
    const struct {
        const char* what;
        const Ways& w;
        Board board;
        int64_t left;
        Hint::Kind kind;
        int block;  // the block hinted; 0: any
    } cases[] = {
        {"the area full as a way has it", inCorridor, full, 1, Hint::none, 0},
        {"the last block lifted from the full area", inCorridor, lifted(full, 3), 1, Hint::place, 3},
        {"a block lifted from the middle of the full area", inCorridor, lifted(full, 2), 1, Hint::place, 2},
        {"the last block held over blocks no way keeps", inCorridor, heldOver(stuck, 3, row(2, 1, 4)), 0,
         Hint::takeOut, 1},
        {"nothing put, a block held", inCorridor, lifted(corridor, 2), 6, Hint::place, 2},
        {"every block put, one of them out of the area", inNotched, askew, 0, Hint::takeOut, 0},
        {"that block lifted again", inNotched, lifted(askew, 2), 0, Hint::takeOut, 0},
    };
    for (const auto& c : cases) {
        const RoomWays& ways = c.w.ways;
        EXPECT_EQ(ways.waysLeft(c.board), c.left) << c.what;
        const Hint h = ways.hint(c.board, 10, 8);
        ASSERT_EQ(h.kind, c.kind) << c.what;
        if (h.kind == Hint::none) continue;
        if (c.block) {
            EXPECT_EQ(h.block, c.block) << c.what;
        }
        if (h.kind == Hint::place) {
            const size_t size = cellsOf(c.board, kRoomLayer, h.block).size() + cellsOf(c.board, kHeldLayer, h.block).size();
            EXPECT_EQ(h.cells.size(), size) << c.what;
            EXPECT_GT(ways.waysLeft(moved(c.board, h.block, h.cells)), 0) << c.what;
        } else {
            EXPECT_NE(std::find(h.blocks.begin(), h.blocks.end(), h.block), h.blocks.end()) << c.what;
            Board without = c.board;
            for (int block : h.blocks) without = moved(without, block, {});
            EXPECT_GT(ways.waysLeft(without), 0) << c.what;
        }
    }
}

// Asked before the list is whole: no count and no hint yet.
TEST(RoomWays, NoAnswerBeforeTheListIsWhole) {
    const Board start = boardOf(kCorridor);
    RoomWays ways(start, 1);
    ways.work(1);
    ASSERT_FALSE(ways.ready());
    EXPECT_EQ(ways.waysLeft(start), 0);
    EXPECT_EQ(ways.hint(start, 10, 8).kind, Hint::none);
}

// The lists made at build time.

HintList listOf(const Board& start, int room) {
    RoomWays ways(start, room);
    ways.keepClasses();
    ways.work(UINT64_MAX);
    HintList l;
    l.room = room;
    l.blocks = int(roomLayout(start, room).blocks.size());
    l.check = ways.layoutCheck();
    l.rows = ways.classes();
    return l;
}

TEST(HintLists, TakenAsListedAndReadBackWhole) {
    const Board start = boardOf(kDominoes);
    const HintList made = listOf(start, 1);
    ASSERT_FALSE(made.rows.empty());
    std::vector<HintList> read;
    std::string why;
    ASSERT_TRUE(readHintLists(hintListsText({made}), &read, &why)) << why;
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].room, 1);
    EXPECT_EQ(read[0].check, made.check);
    EXPECT_EQ(read[0].rows, made.rows);

    RoomWays listed(start, 1), taken(start, 1);
    listed.work(UINT64_MAX);
    ASSERT_TRUE(taken.takeClasses(read[0].rows));
    // Taken by work(), a way of a class for each budget of kPiecesPerWayTaken,
    // then a call that turns the few ways into columns.
    const size_t classes = read[0].rows.size() / size_t(read[0].blocks);
    size_t slices = 0;
    while (!taken.ready()) {
        taken.work(RoomWays::kPiecesPerWayTaken);
        slices++;
    }
    EXPECT_EQ(slices, classes + 1);
    EXPECT_EQ(taken.ways(), 3);
    EXPECT_TRUE(taken.sameWays(listed));
    EXPECT_EQ(taken.waysLeft(start), listed.waysLeft(start));
}

// Every damage is refused, the file whole or the list of one room.
TEST(HintLists, DamageIsRefused) {
    const Board start = boardOf(kDominoes);
    const HintList made = listOf(start, 1);
    const std::string text = hintListsText({made});
    const size_t firstWay = text.find('\n', text.find("room ")) + 1;
    std::string flipped = text;
    flipped[firstWay] = flipped[firstWay] == '0' ? '1' : '0';
    std::string badLetter = text;
    badLetter[firstWay] = '*';
    const struct {
        const char* what;
        std::string text;
    } files[] = {
        {"empty", ""},
        {"cut short", text.substr(0, text.size() / 2)},
        {"no last line", text.substr(0, text.rfind("end "))},
        {"a way changed", flipped},
        {"a letter not of the list's", badLetter},
        {"another first line", "pentavale hint lists 2" + text.substr(text.find('\n'))},
        {"more after the end", text + "room 2\n"},
    };
    for (const auto& f : files) {
        std::vector<HintList> read;
        std::string why;
        EXPECT_FALSE(readHintLists(f.text, &read, &why)) << f.what;
        EXPECT_FALSE(why.empty()) << f.what;
        EXPECT_TRUE(read.empty()) << f.what;
    }

    // Rows that are not ways of the room are not taken, and it lists as ever.
    std::vector<uint16_t> overlapping = made.rows;
    overlapping[1] = overlapping[0];
    std::vector<uint16_t> outOfRange = made.rows;
    outOfRange[0] = 4000;
    std::vector<uint16_t> partRow(made.rows.begin(), made.rows.end() - 1);
    for (const auto& rows : {overlapping, outOfRange, partRow}) {
        RoomWays ways(start, 1);
        EXPECT_FALSE(ways.takeClasses(rows));
        EXPECT_FALSE(ways.ready());
        ways.work(UINT64_MAX);
        EXPECT_EQ(ways.ways(), 3);
    }
    RoomWays other(boardOf({"....................", "#####...............", "#...#...11..22..333.",
                            "#...#..............."}),
                   1);
    EXPECT_NE(other.layoutCheck(), made.check) << "another block's shape";
}

#if defined(PV_GAME_DIR) && !defined(_WIN32)
// The game folder's file holds, for each room it names, the ways the solver
// lists at run time, in the same order.
TEST(HintLists, ShippedListsAreTheSolversListing) {
    std::string text, why;
    ASSERT_EQ(readDataFile(std::string(PV_GAME_DIR) + "/" + kHintListsFile, &text, &why, kHintListsLimit), FileOpen::ok)
        << why;
    std::vector<HintList> lists;
    ASSERT_TRUE(readHintLists(text, &lists, &why)) << why;
    ASSERT_FALSE(lists.empty());
    for (const HintList& l : lists) {
        Board start;
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        ASSERT_EQ(chdir(PV_GAME_DIR), 0);
        const bool read = readLevelQuietly(l.room, start);
        ASSERT_EQ(chdir(here), 0);
        ASSERT_TRUE(read) << "room " << l.room;
        RoomWays listed(start, l.room), shipped(start, l.room);
        listed.work(UINT64_MAX);
        EXPECT_EQ(l.check, shipped.layoutCheck()) << "room " << l.room;
        ASSERT_TRUE(shipped.takeClasses(l.rows)) << "room " << l.room;
        shipped.work(UINT64_MAX);
        EXPECT_EQ(shipped.ways(), listed.ways()) << "room " << l.room;
        EXPECT_TRUE(shipped.sameWays(listed)) << "room " << l.room;
    }
}
#endif

}  // namespace
