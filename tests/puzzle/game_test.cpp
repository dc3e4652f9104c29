// The play screen through the headless harness: entry, buttons, carrying, solving.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"
#include "puzzle/board.h"
#include "puzzle/board_draw.h"
#include "puzzle/hand.h"
#include "rules/play_rule.h"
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
    h.press(3, button::right);  // two taps: two cells
    h.press(4, button::right);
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
    h.press(1, {button::a, button::down});  // picked up, then tapped down twice:
    h.press(2, button::down);               // row 10, over the wall at (12, 10)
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

// START in the frame of the filling drop does not load the room again:
// stage clear shows the solved room.
TEST_F(GameTest, StartWithTheSolvingDropLeavesTheRoomSolved) {
    Harness h;
    h.press(1, button::a);
    for (int f = 1; f <= 5; f++) h.press(f, button::upLeft);
    for (int f = 6; f <= 7; f++) h.press(f, button::left);
    h.press(8, {button::a, button::start});
    EXPECT_EQ(h.run(Game, game, 50), 9);
    EXPECT_EQ(h.stateAfter(), stageClear);
    EXPECT_EQ(cellsOf(kRoomLayer, 1), shapeAt({"#####"}, 3, 3));
    EXPECT_EQ(h.log().find("File load Success", h.log().find("File load Success") + 1), std::string::npos)
        << "the room was loaded again";
}

TEST_F(GameTest, SolvingDropEndsWithOneFrameHandHidden) {
    Harness h;
    h.press(1, button::a);
    for (int f = 1; f <= 5; f++) h.press(f, button::upLeft);
    for (int f = 6; f <= 7; f++) h.press(f, button::left);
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

// Direction buttons in a room, scripted frame by frame: a press moves one
// cell at once, a button kept down repeats after a delay at a steady pace,
// the hand takes the first due direction in its order and the carried block
// every due one.
struct PadCase {
    const char* name;
    std::vector<std::vector<int>> holds;    // {first frame, last frame, button}
    std::vector<std::vector<int>> presses;  // {frame, button}: a tap let go before the frame
    int frame;                              // the frame checked
    Cell expected;                          // the hand's cell, or the carried block's top left
};

void PrintTo(const PadCase& c, std::ostream* os) { *os << c.name; }

// Taps of `b` in frames first to last, one a frame.
std::vector<std::vector<int>> taps(int first, int last, int b) {
    std::vector<std::vector<int>> presses;
    for (int f = first; f <= last; f++) presses.push_back({f, b});
    return presses;
}

std::vector<std::vector<int>> plus(std::vector<std::vector<int>> a, const std::vector<std::vector<int>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Cell topLeft(const Cells& cells) {
    Cell corner{kBoardWidth, kBoardHeight};
    for (const Cell& c : cells) corner = {std::min(corner.first, c.first), std::min(corner.second, c.second)};
    return corner;
}

class PadTest : public GameTest, public ::testing::WithParamInterface<PadCase> {
protected:
    // Plays the case; the cell the hand (or, with `carry`, the held block's
    // top left corner) is on after the checked frame.
    Cell play(const PadCase& c, bool carry) {
        Harness h;
        for (const auto& hold : c.holds) h.hold(hold[0], hold[1], hold[2]);
        for (const auto& press : c.presses) h.press(press[0], press[1]);
        Cell at{-1, -1};
        h.onFrame([&](int frame) {
            if (frame == c.frame) at = carry ? topLeft(cellsOf(kHeldLayer, 1)) : Cell(hand.getX(), hand.getY());
        });
        h.run(Game, game, c.frame + 1);
        return at;
    }
};

using HandTest = PadTest;

TEST_P(HandTest, EndsOn) { EXPECT_EQ(play(GetParam(), false), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Moves, HandTest,
    ::testing::Values(
        PadCase{"TapMovesOneCell", {}, {{3, button::left}}, 10, {9, 8}},
        PadCase{"TwoQuickTapsMoveTwo", {}, {{3, button::left}, {4, button::left}}, 10, {8, 8}},
        PadCase{"ShortHoldMovesOne", {{1, 7, button::left}}, {}, 7, {9, 8}},
        PadCase{"NewPressInTheDelayMovesAtOnce", {{1, 3, button::left}, {5, 7, button::left}}, {}, 7, {8, 8}},
        PadCase{"PressWhileDownMovesAtOnce", {{1, 11, button::left}}, {{4, button::left}}, 11, {8, 8}},
        PadCase{"PressWhileDownRestartsTheDelay", {{1, 12, button::left}}, {{4, button::left}}, 12, {7, 8}},
        PadCase{"ReleaseStopsTheRepeat", {{1, 20, button::left}}, {}, 40, {5, 8}},
        PadCase{"UpAndLeftGoUpOnly", {{0, 11, button::up}, {0, 11, button::left}}, {}, 11, {10, 5}},
        PadCase{"DownBeatsRight", {{0, 0, button::right}, {0, 0, button::down}}, {}, 0, {10, 9}},
        PadCase{"LeftMovesWhileUpWaitsForItsRepeat",
                {{0, 20, button::up}, {3, 20, button::left}}, {}, 20, {9, 2}},
        PadCase{"DownRightOnLastColumnGoesDown", {}, plus(taps(1, 9, button::right), {{10, button::downRight}}), 10,
                {19, 9}},
        PadCase{"DownRightOnLastRowGoesRight", {}, plus(taps(1, 7, button::down), {{8, button::downRight}}), 8,
                {11, 15}},
        PadCase{"DownRightHeldIntoTheCornerStays", {{0, 60, button::downRight}}, {}, 60, {19, 15}},
        PadCase{"UpLeftHeldIntoTheCornerStays", {{0, 60, button::upLeft}}, {}, 60, {0, 0}}),
    [](const ::testing::TestParamInfo<PadCase>& info) { return info.param.name; });

// Block 1 (five cells across row 8 from column 10) is picked up in frame 1.
using CarryTest = PadTest;

TEST_P(CarryTest, BlockEndsOn) {
    PadCase c = GetParam();
    c.presses.insert(c.presses.begin(), {1, button::a});
    EXPECT_EQ(play(c, true), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, CarryTest,
    ::testing::Values(
        PadCase{"TapMovesOneCell", {}, {{3, button::left}}, 10, {9, 8}},
        PadCase{"HeldRepeats", {{2, 13, button::left}}, {}, 13, {7, 8}},
        PadCase{"EveryDueDirectionMoves", {{2, 14, button::left}, {4, 14, button::up}}, {}, 14, {7, 6}},
        PadCase{"UpAndLeftTakeBothSteps", {{2, 2, button::up}, {2, 2, button::left}}, {}, 2, {9, 7}},
        PadCase{"DownLeftOnLastRowGoesLeft", {}, plus(taps(2, 8, button::down), {{9, button::downLeft}}), 9,
                {9, 15}},
        PadCase{"UpRightAtTheRightEdgeGoesUp", {}, plus(taps(2, 6, button::right), {{7, button::upRight}}), 7,
                {15, 7}}),
    [](const ::testing::TestParamInfo<PadCase>& info) { return info.param.name; });

// How far a direction kept down for k frames takes the hand: one cell at
// once, the next after the repeat delay, then one every repeat interval.
TEST_F(GameTest, HeldForKFramesMovesTheDesignedDistance) {
    const struct {
        int frames, cells;
    } table[] = {{1, 1}, {2, 1}, {8, 1}, {9, 2}, {11, 2}, {12, 3}, {15, 4}, {30, 9}};
    for (const auto& row : table) {
        EXPECT_EQ(cellsForFramesDown(row.frames), row.cells) << row.frames << " frames";
        Harness h;
        h.hold(1, row.frames, button::left);
        h.run(Game, game, row.frames + 10);
        EXPECT_EQ(Cell(hand.getX(), hand.getY()), Cell(10 - row.cells, 8)) << row.frames << " frames";
    }
}

// A key pressed and let go between two frames still moves the hand once.
TEST_F(GameTest, KeyTappedBetweenTwoFramesMovesOneCell) {
    Harness h;
    std::vector<Cell> cells;
    h.onFrame([&](int frame) {
        cells.push_back({hand.getX(), hand.getY()});
        if (frame != 2) return;
        for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
            SDL_Event e{};
            e.type = type;
            e.key.type = type;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = SDLK_RIGHT;
            SDL_PushEvent(&e);
        }
    });
    h.run(Game, game, 8);
    ASSERT_EQ(cells.size(), 8u);
    for (int f = 0; f < 8; f++) EXPECT_EQ(cells[f], Cell(f < 3 ? 10 : 11, 8)) << "frame " << f;
}

}  // namespace
