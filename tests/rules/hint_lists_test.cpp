// The lists of ways made at build time: the shipped file holds what the
// solver lists at run time, and a damaged file or list is refused whole.
#include "rules/hint_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data_layout.h"
#include "rules/data_file.h"
#include "rules/hints.h"
#include "rules/level.h"
#include "room_pictures.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// The 3 x 2 area of three dominoes: its ways, kept as listed.
const std::vector<std::string> kDominoes = {
    "....................",  // 0
    "#####...............",  // 1
    "#...#...11..22..33..",  // 2
    "#...#...............",  // 3
    "#####...............",  // 4
};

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
    EXPECT_TRUE(taken.ready());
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
        EXPECT_EQ(shipped.ways(), listed.ways()) << "room " << l.room;
        EXPECT_TRUE(shipped.sameWays(listed)) << "room " << l.room;
    }
}
#endif

}  // namespace
