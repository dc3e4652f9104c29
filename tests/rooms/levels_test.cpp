// Room files and room sources: every shipped room keeps the room rules and
// reads the same through the game's loader; the checker's own reading of bad
// files, bad sources and rooms that break each rule.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "block_table.h"
#include "harness.h"
#include "level_file.h"
#include "puzzle/board.h"
#include "puzzle/level.h"
#include "room_rules.h"
#include "room_source.h"
#include "rules/room_count.h"
#include "shell/globals.h"

namespace {

using rooms::Grid;

// The table is built on the first call and then shared by the tests in the program; callers only
// get a const reference, so no test can change it for the next.
const rooms::BlockTable& blockTable() {
    static const rooms::BlockTable table;
    return table;
}

// Room numbers are padded to two digits here, so room 7 reads /room07.txt, while the level files
// are not padded (level7.lev). The slash comes with the name, so PV_ROOM_SOURCES has to be a
// folder without one at its end.
std::string sourcePath(int room) {
    char name[32];
    std::snprintf(name, sizeof name, "/room%02d.txt", room);
    return PV_ROOM_SOURCES + std::string(name);
}

// Each line gets its own line end and an empty list gives "", which is why tests can compare the
// result with "" to say that nothing was reported.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// --- the shipped rooms ------------------------------------------------------

class ShippedRoom : public testing::TestWithParam<int> {};

TEST_P(ShippedRoom, KeepsTheRulesAndLoadsInTheGame) {
    const int room = GetParam();
    std::vector<std::string> faults;
    Grid grid;
    // The path is relative, so the test has to run in the folder that holds levels/. ASSERT stops
    // here because the checks below would otherwise judge a grid that was not read.
    ASSERT_TRUE(rooms::readLevelFile("levels/level" + std::to_string(room) + ".lev", &grid, &faults))
        << joined(faults);
    rooms::RoomSource source;
    ASSERT_TRUE(rooms::readRoomSource(sourcePath(room), blockTable(), &source, &faults)) << joined(faults);
    EXPECT_EQ(source.room, room);

    rooms::CheckOptions options;
    // The options keep only a pointer, so source has to outlive the checkRoom call.
    options.source = &source;
    const rooms::RoomCheck check = rooms::checkRoom(room, grid, blockTable(), options);
    EXPECT_TRUE(check.problems.empty()) << joined(check.problems);
    EXPECT_TRUE(check.solved);
    EXPECT_EQ(check.blocks, blockTable().numbersIn(room));

    // The game's loader reads the same room layer.
    currentLevel = room;
    // The loader writes to standard output. The capture has to be ended by GetCapturedStdout
    // before another one starts, as gtest allows only one at a time. currentLevel is set first
    // because loadLevel takes no argument and finds its room there.
    testing::internal::CaptureStdout();
    loadLevel();
    testing::internal::GetCapturedStdout();
    for (int x = 0; x < rooms::kColumns; ++x) {
        for (int y = 0; y < rooms::kRows; ++y) {
            // ASSERT ends the test at the first cell that differs; a file shifted by one number
            // would otherwise report up to 320 cells.
            ASSERT_EQ(board[kRoomLayer][x][y], grid.at(x, y)) << "column " << x << ", row " << y;
        }
    }
}

// Range leaves its end out, hence the + 1 to reach the last room.
INSTANTIATE_TEST_SUITE_P(Rooms, ShippedRoom, testing::Range(1, kRoomCount + 1));

TEST(ShippedRooms, GetHarderWithinEachStep) {
    std::vector<rooms::RoomSource> sources;
    // The sources are added in room order, so room n ends up at index n - 1; the checks on single
    // rooms below depend on that.
    for (int room = 1; room <= kRoomCount; ++room) {
        rooms::RoomSource s;
        std::vector<std::string> faults;
        ASSERT_TRUE(rooms::readRoomSource(sourcePath(room), blockTable(), &s, &faults)) << joined(faults);
        sources.push_back(s);
    }
    EXPECT_EQ(joined(rooms::checkOrder(sources, blockTable())), "");
    // The story's promises.
    EXPECT_EQ(sources[11].solutions, 2339u);
    // Index 35 is room 36, so kRoomCount may not drop below 36 without changing this line.
    EXPECT_EQ(sources[35].solutions, 16146u);
}

// --- room files: the checker's strict reading --------------------------------

// n numbers (1, 2, ... wrapped into 0..9), one column a line.
std::string numbers(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += std::to_string(i % 10) + (i % 16 == 15 ? "\n" : ",");
    return text;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // Only the first match is replaced. If from does not occur, find gives npos and replace throws
    // std::out_of_range, so a mistyped case fails instead of testing the unchanged text.
    return text.replace(text.find(from), from.size(), to);
}

TEST(LevelFile, ReportsFaultsWithTheirPlace) {
    const std::string good = numbers(320);
    struct Case {
        const char* what;
        std::string text;
        std::string fault;  // "" for none
    };
    const Case cases[] = {
        {"commas and line ends", good, ""},
        {"blanks only", numbers(320).replace(0, 0, " \t"), ""},
        {"a value above 13", replaced(good, "\n6,", "\n14,"),
         "f.lev:2:1: number 17 (column 1, row 0) is 14, outside -7..13"},
        {"a value below -7", replaced(good, "0,1,", "-8,1,"),
         "f.lev:1:1: number 1 (column 0, row 0) is -8, outside -7..13"},
        {"a file that ends early", numbers(300),
         "f.lev:19:25: number 301 (column 18, row 12) is missing: found the end of the file"},
        {"a word for a number", replaced(good, "3,4", "3,x"),
         "f.lev:1:9: number 5 (column 0, row 4) is missing: found 'x'"},
        {"two commas", replaced(good, "3,4", "3,,4"),
         "f.lev:1:9: number 5 (column 0, row 4) is missing: found ','"},
        {"a comma after a blank", replaced(good, "3,4", "3 ,4"),
         "f.lev:1:9: a comma after a blank, before number 5 (column 0, row 4)"},
        {"text after the last number", good + "7\n", "f.lev:21:1: text after the 320th number: '7'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid grid;
        std::vector<std::string> faults;
        const bool ok = rooms::parseLevelText(c.text, "f.lev", &grid, &faults);
        if (c.fault.empty()) {
            EXPECT_TRUE(ok) << joined(faults);
            EXPECT_EQ(grid.at(1, 0), 6);  // number 17
            EXPECT_EQ(grid.at(19, 15), 9);
        } else {
            // A broken file gives exactly one fault, even where the damage shifts the numbers
            // after it.
            ASSERT_EQ(faults.size(), 1u) << joined(faults);
            EXPECT_EQ(faults[0].substr(0, c.fault.size()), c.fault);
        }
    }
}

TEST(LevelFile, WritesOneColumnALineAndReadsItBack) {
    Grid grid;
    grid.at(0, 0) = -7;
    grid.at(1, 0) = 13;
    grid.at(19, 15) = 4;
    const std::string text = rooms::levelText(grid);
    // The 34 characters are "-7", fifteen times ",0", the line end and the 1 that opens column 1's
    // 13. This pins down that a column is a line and that no comma ends it.
    EXPECT_EQ(text.substr(0, 34), "-7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n1");
    Grid back;
    std::vector<std::string> faults;
    ASSERT_TRUE(rooms::parseLevelText(text, "f.lev", &back, &faults)) << joined(faults);
    EXPECT_TRUE(back == grid);
    ScratchDir scratch;
    EXPECT_FALSE(rooms::readLevelFile("nowhere.lev", &back, &faults));
    EXPECT_EQ(faults.back(), "nowhere.lev: cannot be opened");
}

// --- room sources ------------------------------------------------------------

// Room 1 in a corner of the board: the arrow of P, L and T, the blocks beside it.
const std::vector<std::string> kArrowRoom = {
    "room: 1",
    "solutions: 1",
    "...+#+..............",
    "+##+:#..............",
    "#::::++.............",
    "#:::::#.............",
    "#::::++.............",
    "+##+:#.......PP.....",
    "...+#+.......PP..L..",
    ".............P...L..",
    "..TTT............L..",
    "...T............LL..",
    "...T................",
    "....................",
    "....................",
    "....................",
    "....................",
    "....................",
};

// Without a faults list the source is expected to be good, and a fault fails the calling test.
// With one, the faults are left for the caller to judge. The source is returned in both cases,
// even when parsing it failed.
rooms::RoomSource source(const std::vector<std::string>& lines, std::vector<std::string>* faults = nullptr) {
    rooms::RoomSource s;
    std::vector<std::string> own;
    rooms::parseRoomSource(joined(lines), "room.txt", blockTable(), &s, faults ? faults : &own);
    if (!faults) {
        EXPECT_TRUE(own.empty()) << joined(own);
    }
    return s;
}

TEST(RoomSource, ReadsTheBoardPicture) {
    const rooms::RoomSource s = source(kArrowRoom);
    EXPECT_EQ(s.room, 1);
    EXPECT_EQ(s.solutions, 1u);
    EXPECT_EQ(s.grid.at(3, 0), -2);  // '+'
    EXPECT_EQ(s.grid.at(4, 0), -1);  // '#'
    // A letter becomes its block's number in the table. Positions are (column, row), and board row
    // y is kArrowRoom[y + 2], after the two header lines.
    EXPECT_EQ(s.grid.at(13, 5), 1);  // P
    EXPECT_EQ(s.grid.at(17, 6), 2);  // L
    EXPECT_EQ(s.grid.at(2, 8), 3);   // T
    // The ':' cells by row are 1 + 4 + 5 + 4 + 1 = 15, as many as the three blocks of five cells
    // cover.
    EXPECT_EQ(s.area.size(), 15u);
    EXPECT_EQ(rooms::roomPicture(s.grid, blockTable()).substr(0, 21), "...+#+..............\n");
}

TEST(RoomSource, ReportsFaultsWithTheirPlace) {
    struct Case {
        const char* what;
        int line;  // of kArrowRoom, 0-based
        std::string replacement;
        std::string fault;
    };
    // line counts from 0 and the reported line from 1, so replacing entry 4 gives room.txt:5. The
    // header lines count as well.
    const Case cases[] = {
        {"a short row", 4, "#::::++", "room.txt:5:1: a board row has 20 characters, this one 7"},
        {"an unknown character", 9, "..TTT...?........L..", "room.txt:10:9: '?' is no floor, wall or block"},
        {"a letter that is no block", 9, "..TTT...Q........L..", "room.txt:10:9: 'Q' is no floor"},
        {"a bad count", 1, "solutions: many", "room.txt:2:12: expected a number after 'solutions:'"},
        {"an unknown header", 1, "secrets: 4", "room.txt:2:1: unknown header 'secrets'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = kArrowRoom, faults;
        lines[c.line] = c.replacement;
        source(lines, &faults);
        ASSERT_FALSE(faults.empty());
        // Only the first fault is compared, and only its beginning, so an expected text may stop
        // early, and further faults set off by the same line do no harm.
        EXPECT_EQ(faults[0].substr(0, c.fault.size()), c.fault);
    }
    // The copy leaves out the last board row, which makes 15.
    std::vector<std::string> faults, shorter(kArrowRoom.begin(), kArrowRoom.end() - 1);
    source(shorter, &faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("the board has 16 rows, this one 15"), std::string::npos);
}

// --- the room rules ------------------------------------------------------------

std::vector<std::string> problemsOf(int room, const Grid& grid, const rooms::RoomSource* src = nullptr) {
    rooms::CheckOptions options;
    // The pointer stays null for cases that pass no source, so those are judged by the grid alone.
    options.source = src;
    return rooms::checkRoom(room, grid, blockTable(), options).problems;
}

// The cases below break this same room one change at a time, so it has to pass every rule itself,
// or their problems could come from the drawing.
TEST(RoomRules, AGoodRoomIsSolved) {
    const rooms::RoomSource s = source(kArrowRoom);
    rooms::CheckOptions options;
    options.source = &s;
    const rooms::RoomCheck check = rooms::checkRoom(1, s.grid, blockTable(), options);
    EXPECT_EQ(joined(check.problems), "");
    EXPECT_TRUE(check.solved);
    EXPECT_EQ(check.distinct, 1u);
    EXPECT_EQ(check.area.size(), 15u);
    ASSERT_EQ(check.solution.pieces.size(), 3u);
}

TEST(RoomRules, ReportsEachBrokenRule) {
    struct Case {
        const char* what;
        int room;
        // Value 0 takes a cell away. Moving a cell takes two changes, so that the block keeps its
        // five cells and the intended rule is the one broken.
        std::vector<std::pair<pv::Cell, int>> changes;  // (column, row) -> value
        std::string problem;
    };
    using C = pv::Cell;
    // In the case of the bigger area, the wall at (6, 3) becomes floor and a new wall at (7, 3)
    // closes the gap, so the area grows from 15 cells to 16 and stays enclosed.
    const Case cases[] = {
        {"a missing block",
         1,
         {{C{2, 8}, 0}, {C{3, 8}, 0}, {C{4, 8}, 0}, {C{3, 9}, 0}, {C{3, 10}, 0}},
         "room 1: block 3 (T) is missing; the player has it since room 1"},
        {"a block the player has not got yet",
         1,
         {{C{10, 14}, 4}},
         "room 1: block 4 (I) lies here, but the player only has it from room 2 on"},
        {"a block not in the table",
         1,
         {{C{10, 14}, 13}, {C{0, 15}, -3}},
         "room 1: block 13 (O) lies here, but the player only has it from room 36 on"},
        {"a block in another shape",
         1,
         {{C{13, 7}, 0}, {C{16, 5}, 1}},
         "room 1: block 1 (P) must have the shape P, its cells (13, 5) (14, 5) (16, 5) (13, 6) (14, 6) do "
         "not"},
        {"a value no cell may hold",
         1,
         {{C{10, 14}, 20}},
         "room 1: column 10, row 14 holds 20, outside -7..13"},
        {"a block inside the area",
         1,
         {{C{2, 8}, 0}, {C{2, 3}, 3}},
         "room 1: column 2, row 3: block 3 (T) starts inside the area to fill"},
        {"an area bigger than the blocks",
         1,
         {{C{6, 3}, 0}, {C{7, 3}, -1}},
         "room 1: the area to fill has 16 cells, the blocks 15"},
        {"no walls at all", 1, {}, "room 1: no area to fill"},
        {"a wall in room 17's rows",
         17,
         {{C{5, 7}, -1}},
         "room 17: column 5, row 7 is a wall inside the fixed area"},
        {"a block in room 32's area",
         32,
         {{C{8, 3}, 9}},
         "room 32: column 8, row 3: block 9 (Z) starts inside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh grid, so changes do not add up.
        Grid grid = source(kArrowRoom).grid;
        // This case is found by its name, so renaming it in the table would leave the walls
        // standing. Every negative value is cleared, '+' corners as well as '#'.
        if (std::string(c.what) == "no walls at all") {
            for (int x = 0; x < rooms::kColumns; ++x)
                for (int y = 0; y < rooms::kRows; ++y)
                    if (grid.at(x, y) < 0) grid.at(x, y) = 0;
        }
        for (const auto& [cell, value] : c.changes) grid.at(cell.x, cell.y) = value;
        const std::string problems = joined(problemsOf(c.room, grid));
        // The text is searched for among all problems, since one change can break several rules:
        // without block T the area is also larger than the blocks.
        EXPECT_NE(problems.find(c.problem), std::string::npos) << problems;
    }
}

TEST(RoomRules, AnAreaTheBlocksCannotFill) {
    // 15 cells in a 3 x 5 box: P, L and T never fill it.
    std::vector<std::string> lines = kArrowRoom;
    // The box has 15 cells like the blocks, so the sizes agree and only the tiling can fail.
    const std::vector<std::string> box = {"+###+", "#:::#", "#:::#", "#:::#", "#:::#", "#:::#", "+###+"};
    // 2 + y skips the headers. Five box characters and two dots replace seven, so the row keeps
    // its 20 characters and the blocks further right stay put.
    for (int y = 0; y < 7; ++y) lines[2 + y].replace(0, 7, box[y] + "..");
    const std::string problems = joined(problemsOf(1, source(lines).grid));
    EXPECT_NE(problems.find("room 1: the blocks cannot fill the area, however they are turned and mirrored"),
              std::string::npos)
        << problems;
}

TEST(RoomRules, ComparesWithTheSource) {
    rooms::RoomSource s = source(kArrowRoom);
    // The grid is copied before the source is altered, so each edit below makes the two disagree
    // in one way, and all four have to be reported in a single check.
    Grid grid = s.grid;
    grid.at(19, 15) = -7;                // the room file differs
    s.area.push_back(pv::Cell{10, 12});  // drawn as area, not enclosed
    // The first area cell is (4, 1), the one named in the expected text, so this relies on the
    // parser listing the area row by row from the top.
    s.area.erase(s.area.begin());        // enclosed, not drawn
    s.solutions = 5;
    const std::string problems = joined(problemsOf(1, grid, &s));
    for (const char* p :
         {"room 1: column 19, row 15 holds -7, its source 0",
          "room 1: column 4, row 1 is part of the area to fill but not drawn as ':' in the source",
          "room 1: column 10, row 12 is drawn as ':' in the source but is not part of the area",
          "room 1: the source records 5 distinct solutions, the solver finds 1"}) {
        EXPECT_NE(problems.find(p), std::string::npos) << p << "\n" << problems;
    }
}

TEST(RoomRules, RoomsOfAStepMayNotGetEasier) {
    // Only the number and the count are filled in; the grid stays as constructed, as the order
    // check is about solutions per room.
    auto room = [](int n, uint64_t solutions) {
        rooms::RoomSource s;
        s.room = n;
        s.solutions = solutions;
        return s;
    };
    // Rooms 7 and 8 share their blocks; 17 and 32 are left out of the order.
    EXPECT_EQ(joined(rooms::checkOrder({room(7, 10), room(8, 12), room(9, 50)}, blockTable())),
              "room 8: 12 solutions, more than room 7 before it (10) with the same blocks\n");
    // More solutions count as easier. Room 18 has 9 after room 17's 2, and room 32 has 23 after 9,
    // yet nothing may be reported.
    EXPECT_EQ(joined(rooms::checkOrder({room(16, 9), room(17, 2), room(18, 9), room(32, 23)}, blockTable())),
              "");
}

}  // namespace
