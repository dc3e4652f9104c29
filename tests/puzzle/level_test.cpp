// Level loader: the "%d," reading, short and long files, bad values, missing files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "harness.h"
#include "puzzle/board.h"
#include "puzzle/level.h"
#include "rules/level.h"
#include "shell/globals.h"

namespace {

// Runs each test in a scratch folder with a ./levels/ of its own.
class LevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory("levels");
        savedLevel = currentLevel;
        std::memset(board, 0, sizeof board);
    }
    void TearDown() override { currentLevel = savedLevel; }
    void write(int level, const std::string& text) {
        scratch.write("levels/level" + std::to_string(level) + ".lev", text);
    }
    // Loads room `level`, returning what it printed to standard output.
    std::string load(int level) {
        currentLevel = level;
        ::testing::internal::CaptureStdout();
        loadLevel();
        return ::testing::internal::GetCapturedStdout();
    }
    ScratchDir scratch{"levels"};
    int savedLevel = 0;
};

// n numbers 1, 2, 3, ... wrapped into 1..13, joined by `separator`, one
// column (16 numbers) a line when `lines` is set.
std::string numbers(int n, const std::string& separator, bool lines) {
    std::string text;
    for (int i = 0; i < n; i++) {
        text += std::to_string(i % 13 + 1);
        text += (lines && i % 16 == 15) ? separator + "\n" : separator;
    }
    return text;
}

int cellValue(int position) { return (position - 1) % 13 + 1; }  // 1-based file position

TEST_F(LevelTest, CommasOrBlanksReadTheSameColumnByColumn) {
    for (const std::string& text : {numbers(320, ",", true), numbers(320, " ", false)}) {
        write(1, text);
        EXPECT_EQ(load(1), "File load Success:./levels/level1.lev\n");
        for (int x = 0; x < kBoardWidth; x++) {
            for (int y = 0; y < kBoardHeight; y++) {
                ASSERT_EQ(board[kRoomLayer][x][y], cellValue(16 * x + y + 1)) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(board[kRoomLayer][1][0], cellValue(17));
}

TEST_F(LevelTest, NumbersAfterThe320thAreIgnored) {
    write(2, numbers(320, ",", true) + "-1,-1,-1,-1\n" + numbers(76, ",", false));
    load(2);
    EXPECT_EQ(board[kRoomLayer][19][15], cellValue(320));
    EXPECT_EQ(board[kRoomLayer][0][0], cellValue(1));
}

TEST_F(LevelTest, ShortFileRepeatsItsLastNumber) {
    write(3, numbers(300, ",", true));
    load(3);
    EXPECT_EQ(board[kRoomLayer][18][10], cellValue(299));
    EXPECT_EQ(board[kRoomLayer][18][11], cellValue(300));  // then column 18 from row 12 down, and column 19
    for (int position = 301; position <= 320; position++) {
        const int x = (position - 1) / 16, y = (position - 1) % 16;
        EXPECT_EQ(board[kRoomLayer][x][y], cellValue(300)) << position;
    }
}

TEST_F(LevelTest, BlankBeforeACommaStopsTheReading) {
    write(4, "5,6 ,7,8");
    load(4);
    EXPECT_EQ(board[kRoomLayer][0][0], 5);
    EXPECT_EQ(board[kRoomLayer][0][1], 6);
    EXPECT_EQ(board[kRoomLayer][0][2], 6);
    EXPECT_EQ(board[kRoomLayer][19][15], 6);
}

TEST_F(LevelTest, ValuesOutsideTheTilesAreStoredAsZeroAndNamedOnOneLine) {
    write(5, "-8,14,3,99" + std::string(316 * 2, ' '));
    ::testing::internal::CaptureStderr();
    load(5);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(board[kRoomLayer][0][0], 0);
    EXPECT_EQ(board[kRoomLayer][0][1], 0);
    EXPECT_EQ(board[kRoomLayer][0][2], 3);
    EXPECT_EQ(board[kRoomLayer][0][3], 0);
    EXPECT_EQ(board[kRoomLayer][19][15], 0);  // the repeated last value is the stored one
    EXPECT_EQ(errors,
              "pentavale: ./levels/level5.lev: number 1 (column 0, row 0) is -8, outside -7..13 "
              "(and 2 more like it), stored as 0; only 4 of 320 numbers could be read; the rest "
              "repeat 0\n");
}

// A number too large for an int is a bad value like any other, not its low
// bits: 4294967297 would be block 1, the long one a wall.
TEST_F(LevelTest, NumbersTooLargeForAnIntAreBadValues) {
    std::string text = numbers(320, ",", true);
    text.replace(0, 1, "4294967297");
    text.replace(text.find(',', 11) + 1, 1, "-99999999999999999999");
    write(8, text);
    ::testing::internal::CaptureStderr();
    load(8);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(board[kRoomLayer][0][0], 0);
    EXPECT_EQ(board[kRoomLayer][0][1], cellValue(2));
    EXPECT_EQ(board[kRoomLayer][0][2], 0);
    EXPECT_EQ(board[kRoomLayer][0][3], cellValue(4)) << "reading goes on after the long number";
    EXPECT_EQ(board[kRoomLayer][19][15], cellValue(320));
    EXPECT_EQ(errors,
              "pentavale: ./levels/level8.lev: number 1 (column 0, row 0) is too large a number, "
              "outside -7..13 (and 1 more like it), stored as 0\n");
}

TEST_F(LevelTest, AGoodFileSaysNothingOnStandardError) {
    write(9, numbers(320, ",", true));
    ::testing::internal::CaptureStderr();
    load(9);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(LevelTest, LoadingEmptiesTheHeldLayer) {
    write(6, numbers(320, ",", true));
    board[kHeldLayer][4][4] = 7;
    board[kHeldLayer][19][15] = 7;
    load(6);
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++) ASSERT_EQ(board[kHeldLayer][x][y], 0);
}

// The previous room must not stay: room 1 left solved and no level2.lev
// would open room 2 already complete, and its first drop would clear it.
TEST_F(LevelTest, MissingFileLeavesAnEmptyBoardAndSaysSo) {
    write(1, numbers(320, ",", true));
    load(1);
    board[kHeldLayer][5][5] = 4;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(load(2), "File load Failed:./levels/level2.lev\n");
    const std::string errors = ::testing::internal::GetCapturedStderr();
    for (int layer : {kRoomLayer, kHeldLayer})
        for (int x = 0; x < kBoardWidth; x++)
            for (int y = 0; y < kBoardHeight; y++) ASSERT_EQ(board[layer][x][y], 0) << layer << x << y;
    EXPECT_EQ(errors,
              "pentavale: cannot open level file ./levels/level2.lev: No such file or directory; the "
              "room is empty\n");
}

TEST_F(LevelTest, AFolderInPlaceOfTheFileLeavesAnEmptyBoard) {
    write(1, numbers(320, ",", true));
    load(1);
    std::filesystem::create_directory("levels/level3.lev");
    ::testing::internal::CaptureStderr();
    load(3);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++) ASSERT_EQ(board[kRoomLayer][x][y], 0);
    EXPECT_NE(errors.find("./levels/level3.lev"), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

TEST_F(LevelTest, NothingReadableGivesEmptyFloor) {
    board[kRoomLayer][3][3] = -2;
    write(7, "walls here");
    load(7);
    EXPECT_EQ(board[kRoomLayer][3][3], 0);
}

// Looking ahead at a room reads it as the play screen will, without a word.
TEST_F(LevelTest, AQuietReadSaysNothingAndReadsTheSame) {
    write(5, "-8,14,3,99");  // faults the loud read names
    write(6, numbers(320, ",", true));
    std::filesystem::create_directory("levels/level3.lev");
    for (int level : {5, 6, 3, 2}) {
        ::testing::internal::CaptureStderr();
        load(level);
        ::testing::internal::GetCapturedStderr();
        Board quiet;
        quiet.cell[kRoomLayer][1][1] = 9;
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const bool read = readLevelQuietly(level, quiet);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << level;
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << level;
        EXPECT_EQ(read, level == 5 || level == 6) << level;
        EXPECT_EQ(std::memcmp(quiet.cell, board, sizeof board), 0) << level;
    }
}

}  // namespace
