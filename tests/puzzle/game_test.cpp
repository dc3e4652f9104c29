// The play screen through the headless harness: entry, buttons, carrying, solving.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"
#include "puzzle/board.h"
#include "puzzle/board_draw.h"
#include "puzzle/hand.h"
#include "puzzle/puzzle_screens.h"
#include "puzzle_fixture.h"
#include "shell/globals.h"

namespace {

// The test room, one text row per board row: '#' wall -1, '%' wall -3,
// digits blocks. The area to fill is row 3 inside the outline; block 1 lies
// under the hand's starting cell (10, 8) and fills it exactly.
const std::vector<std::string> kRoom = {
    "....................",  //
    "....................",  //
    "..#######...........",  //
    "..#.....#...........",  //
    "..#22222#...........",  //
    "..#######...........",  //
    "....................",  //
    "....................",  //
    "..........11111.....",  //
    "..........%.........",  //
    "............%.......",  //
};
constexpr int kLevel = 40;

int cellValue(char c) { return c == '#' ? -1 : c == '%' ? -3 : c == '.' ? 0 : c - '0'; }

// The room as a level file: one column a line.
std::string levelFile(const std::vector<std::string>& rows) {
    std::string text;
    for (int x = 0; x < kBoardWidth; x++) {
        for (int y = 0; y < kBoardHeight; y++) {
            const char c = y < int(rows.size()) ? rows[y][x] : '.';
            text += std::to_string(cellValue(c)) + ",";
        }
        text += "\n";
    }
    return text;
}

Cells roomCells(int value) {
    Cells cells;
    for (int y = 0; y < int(kRoom.size()); y++)
        for (int x = 0; x < kBoardWidth; x++)
            if (cellValue(kRoom[y][x]) == value) cells.insert({x, y});
    return cells;
}

// The track the screen started (first of `heard`), then `sounds`.
std::vector<std::string> musicAnd(std::vector<std::string> sounds, const std::vector<std::string>& heard) {
    if (!heard.empty()) sounds.insert(sounds.begin(), heard.front());
    return sounds;
}

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory("levels");
        scratch.write("levels/level" + std::to_string(kLevel) + ".lev", levelFile(kRoom));
        savedLevel = currentLevel;
        currentLevel = kLevel;
    }
    void TearDown() override { currentLevel = savedLevel; }
    ScratchDir scratch{"levels"};
    int savedLevel = 0;
};

TEST_F(GameTest, EntryLogsLoadsTheRoomAndDiscardsTheFirstEvent) {
    Harness h;
    h.press(0, button::a);  // over block 1, but swallowed on entry
    EXPECT_EQ(h.run(Game, game, 2), 2);
    EXPECT_EQ(h.log(),
              "Game Started\nGame Started 2\nGame Started 3\nGame Started 4\nGame Started 5\n"
              "Game Started 6\nFile load Success:./levels/level40.lev\nGame Ended\n");
    EXPECT_FALSE(holdingBlock);
    EXPECT_EQ(cellsOf(kRoomLayer, 1), roomCells(1));
    EXPECT_EQ(Cell(hand.getX(), hand.getY()), Cell(10, 8));
    EXPECT_FALSE(hand.isHidden());
    ASSERT_EQ(h.audio().size(), 1u);
    EXPECT_TRUE(h.audio()[0] == "music:game1" || h.audio()[0] == "music:game2") << h.audio()[0];
    EXPECT_EQ(h.stateAfter(), Harness::kStopped);
}

TEST_F(GameTest, MusicStartsOnlyWithAudioAndMusicOn) {
    const struct {
        bool audio, music;
        size_t tracks;
    } cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}};
    Harness h;
    for (const auto& c : cases) {
        audioAvailable = c.audio;  // as after a device that failed to open
        musicOn = c.music;
        h.run(Game, game, 1);
        audioAvailable = musicOn = true;
        EXPECT_EQ(h.audio().size(), c.tracks) << c.audio << c.music;
    }
}

TEST_F(GameTest, PickUpTurnCarryDrop) {
    Harness h;
    h.press(1, button::a);
    h.press(2, button::b);
    h.hold(3, 4, button::right);
    h.hold(5, 5, button::up);  // with LEFT: the block takes both steps
    h.hold(5, 5, button::left);
    h.press(6, button::stickClick);
    h.onFrame([](int frame) {
        if (frame == 1) {
            EXPECT_TRUE(hand.isHidden());
            EXPECT_EQ(cellsOf(kHeldLayer, 1), roomCells(1));
        }
        if (frame == 2) {
            EXPECT_EQ(cellsOf(kHeldLayer, 1), shapeAt({"#", "#", "#", "#", "#"}, 12, 6));
        }
        if (frame == 5) {
            EXPECT_EQ(cellsOf(kHeldLayer, 1), shapeAt({"#", "#", "#", "#", "#"}, 13, 5));
        }
    });
    h.run(Game, game, 7);
    EXPECT_FALSE(holdingBlock);
    EXPECT_EQ(cellsOf(kHeldLayer), Cells{});
    EXPECT_EQ(cellsOf(kRoomLayer, 1), shapeAt({"#", "#", "#", "#", "#"}, 13, 5));
    EXPECT_EQ(Cell(hand.getX(), hand.getY()), Cell(13, 9));  // rightmost column, lowest cell
    EXPECT_FALSE(hand.isHidden());
    EXPECT_EQ(h.audio(), musicAnd({"sound:pickup", "sound:rotate", "sound:drop"}, h.audio()));
    EXPECT_EQ(h.stateAfter(), Harness::kStopped);
}

TEST_F(GameTest, RefusedDropKeepsTheBlock) {
    Harness h;
    h.press(1, button::a);
    h.hold(1, 2, button::down);  // row 10, over the wall at (12, 10)
    h.press(3, button::a);
    h.run(Game, game, 5);
    EXPECT_TRUE(holdingBlock);
    EXPECT_TRUE(hand.isHidden());
    EXPECT_EQ(cellsOf(kHeldLayer, 1), shapeAt({"#####"}, 10, 10));
    EXPECT_EQ(board[kRoomLayer][12][10], -3);
    EXPECT_EQ(h.audio(), musicAnd({"sound:pickup", "sound:error"}, h.audio()));
}

TEST_F(GameTest, StartWhileHoldingRestartsTheRoomButNotTheClock) {
    Harness h;
    time_t entered = 0;
    h.press(1, button::a);
    h.hold(1, 3, button::right);
    h.press(4, button::start);
    h.onFrame([&](int frame) {
        if (frame == 0) entered = startTime;
    });
    h.run(Game, game, 6);
    EXPECT_EQ(startTime, entered);
    EXPECT_FALSE(holdingBlock);
    EXPECT_EQ(cellsOf(kHeldLayer), Cells{});
    EXPECT_EQ(cellsOf(kRoomLayer, 1), roomCells(1));
    EXPECT_EQ(Cell(hand.getX(), hand.getY()), Cell(10, 8));
    EXPECT_FALSE(hand.isHidden());
    EXPECT_EQ(h.audio(), musicAnd({"sound:pickup"}, h.audio()));  // the track plays on
    EXPECT_NE(h.log().find("level40.lev\nFile load Success:./levels/level40.lev\nGame Ended\n"),
              std::string::npos);
}

TEST_F(GameTest, SelectAndAInOneBatchAreBothHandled) {
    Harness h;
    h.press(1, {button::select, button::a});
    EXPECT_EQ(h.run(Game, game, 10), 2);
    EXPECT_EQ(h.stateAfter(), titleScreen);
    EXPECT_TRUE(holdingBlock);
    EXPECT_EQ(cellsOf(kHeldLayer, 1), roomCells(1));  // stays held until the next load
    EXPECT_EQ(h.audio(), musicAnd({"sound:pickup"}, h.audio()));
}

TEST_F(GameTest, FaceButtonsOverAWallDoNothing) {
    Harness h;
    h.hold(0, 0, button::down);  // the hand steps onto the wall at (10, 9)
    h.press(1, {button::a, button::b, button::x, button::y, button::stickClick});
    h.run(Game, game, 3);
    EXPECT_EQ(Cell(hand.getX(), hand.getY()), Cell(10, 9));
    EXPECT_FALSE(holdingBlock);
    EXPECT_FALSE(hand.isHidden());
    EXPECT_EQ(h.audio().size(), 1u);  // the music only
    EXPECT_EQ(cellsOf(kHeldLayer), Cells{});
}

TEST_F(GameTest, SolvingDropEndsWithOneFrameHandHidden) {
    Harness h;
    h.press(1, button::a);
    h.hold(1, 5, button::upLeft);
    h.hold(6, 7, button::left);
    h.press(8, button::a);
    bool hiddenInLastFrame = false;
    h.onFrame([&](int frame) {
        if (frame == 8) hiddenInLastFrame = hand.isHidden();
    });
    EXPECT_EQ(h.run(Game, game, 50), 9);
    EXPECT_EQ(h.stateAfter(), stageClear);
    EXPECT_TRUE(hiddenInLastFrame);
    EXPECT_EQ(cellsOf(kRoomLayer, 1), shapeAt({"#####"}, 3, 3));
    EXPECT_EQ(h.audio(), musicAnd({"sound:pickup", "sound:drop", "sound:stageend"}, h.audio()));
    EXPECT_EQ(h.log().substr(h.log().size() - 11), "Game Ended\n");
}

TEST_F(GameTest, VolumeButtons) {
    Harness h;
    volume = 128;
    h.press(1, {button::volDown, button::volDown, button::volUp});
    h.run(Game, game, 2);
    EXPECT_EQ(volume, 120);
    volume = 128;
}

// The hand: one cell a frame, first held button wins, each diagonal step
// stopped by its own edge.
struct HandCase {
    const char* name;
    std::vector<std::vector<int>> holds;  // {first frame, last frame, button}
    int frame;                            // the frame checked
    Cell expected;
};

void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

class HandTest : public GameTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(HandTest, EndsOn) {
    const HandCase& c = GetParam();
    Harness h;
    for (const auto& hold : c.holds) h.hold(hold[0], hold[1], hold[2]);
    Cell at;
    h.onFrame([&](int frame) {
        if (frame == c.frame) at = {hand.getX(), hand.getY()};
    });
    h.run(Game, game, c.frame + 1);
    EXPECT_EQ(at, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, HandTest,
    ::testing::Values(
        HandCase{"RightToTheEdge", {{0, 12, button::right}}, 12, {19, 8}},
        HandCase{"DownRightOnLastColumnGoesDown", {{0, 8, button::right}, {9, 9, button::downRight}}, 9, {19, 9}},
        HandCase{"DownRightOnLastRowGoesRight", {{0, 6, button::down}, {7, 7, button::downRight}}, 7, {11, 15}},
        HandCase{"DownRightInTheCornerStays", {{0, 30, button::downRight}}, 30, {19, 15}},
        HandCase{"UpLeftToTheCorner", {{0, 30, button::upLeft}}, 30, {0, 0}},
        HandCase{"UpAndLeftGoUpOnly", {{0, 2, button::up}, {0, 2, button::left}}, 2, {10, 5}},
        HandCase{"DownBeatsRight", {{0, 0, button::right}, {0, 0, button::down}}, 0, {10, 9}}),
    [](const ::testing::TestParamInfo<HandCase>& info) { return info.param.name; });

}  // namespace
