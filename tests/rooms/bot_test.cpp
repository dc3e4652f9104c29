// The bot clears rooms through the real play screen: small rooms of its own
// (two blocks, turns refused at the edge, mirrors), then every shipped room,
// by the pad and by touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"
#include "planner.h"
#include "puzzle/board.h"
#include "puzzle/hand.h"
#include "puzzle/level.h"
#include "puzzle/puzzle_screens.h"
#include "room_pictures.h"
#include "rules/room_count.h"
#include "room_targets.h"
#include "shell/globals.h"
#include "touch_planner.h"

namespace {

namespace fs = std::filesystem;

// The cells of `layer` holding `value`, column by column.
pv::Shape cellsWith(int layer, int value) {
    pv::Shape cells;
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if (board[layer][x][y] == value) cells.push_back(pv::Cell{x, y});
    return cells;
}

// What playing a room's plan on the play screen gave.
struct Outcome {
    bot::Targets targets;
    bot::Plan plan;
    int frames = 0;
    int state = 0;
    std::string log;
    std::vector<std::string> audio;
    std::vector<bool> handHidden;  // after each frame
};

// Loads room `level` from ./levels, solves and plans it, and plays the plan
// through Game in the harness.
void playRoom(int level, Outcome* out) {
    currentLevel = level;
    {
        LogCapture quiet;
        loadLevel();
    }
    std::string error;
    ASSERT_TRUE(bot::solveRoom(puzzleBoard, level, &out->targets, &error)) << error;
    ASSERT_TRUE(bot::planRoom(puzzleBoard, level, out->targets, &out->plan, &error))
        << "room " << level << ": " << error;

    Harness h;
    for (int f = 0; f < int(out->plan.size()); f++) {
        for (int b : out->plan[f].presses) h.press(f, b);
        for (int b : out->plan[f].held) h.hold(f, f, b);
    }
    h.onFrame([out](int) { out->handHidden.push_back(hand.isHidden()); });
    out->frames = h.run(Game, game, int(out->plan.size()) + 60);
    out->state = h.stateAfter();
    out->log = h.log();
    out->audio = h.audio();
}

bool heard(const Outcome& o, const std::string& event) {
    return std::find(o.audio.begin(), o.audio.end(), event) != o.audio.end();
}

// What every cleared room shows, whoever made it.
void expectCleared(int level, const Outcome& o) {
    EXPECT_EQ(o.state, stageClear) << "room " << level << " was not cleared";
    EXPECT_EQ(o.frames, int(o.plan.size())) << "the screen ran other than planned";
    EXPECT_NE(o.log.find("File load Success:./levels/level" + std::to_string(level) + ".lev\n"), std::string::npos);
    ASSERT_FALSE(o.handHidden.empty());
    EXPECT_TRUE(o.handHidden.back()) << "the hand shows on the last frame";
    EXPECT_FALSE(heard(o, "sound:error")) << "a turn or a drop was refused on the screen";
    for (const auto& [block, cells] : o.targets) {
        pv::Shape target = cells, lying = cellsWith(kRoomLayer, block);
        std::sort(target.begin(), target.end());
        std::sort(lying.begin(), lying.end());
        EXPECT_TRUE(lying == target) << "block " << block << " lies elsewhere";
    }
}

// Rooms of the bot's own, written to a scratch levels folder.
class BotFixtureTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directory("levels"); }
    void TearDown() override { currentLevel = 0; }
    void writeRoom(int level, const Picture& rows) {
        scratch.write("levels/level" + std::to_string(level) + ".lev", levelFile(rows));
    }
    ScratchDir scratch{"levels"};
};

TEST_F(BotFixtureTest, ClearsATwoBlockRoom) {
    writeRoom(41, {
                      "....................",  // 0
                      "..#######...........",  // 1
                      "..#.....#...........",  // 2
                      "..#.....#...........",  // 3
                      "..#######...........",  // 4
                      "...............2....",  // 5
                      "...............2....",  // 6
                      "...............2....",  // 7
                      "..1111.........22...",  // 8
                      "..1.................",  // 9
                  });
    Outcome o;
    playRoom(41, &o);
    if (HasFatalFailure()) return;
    expectCleared(41, o);
    EXPECT_LT(o.plan.size(), 80u);
}

// Both bars lie where the game refuses to turn them (row 0 and row 15) and
// must stand upright in the area: they have to leave the edge first.
TEST_F(BotFixtureTest, MovesABlockAwayFromTheEdgeBeforeTurningIt) {
    const Picture room = {
        "11111...............",  // 0
        "........####........",  // 1
        "........#..#........",  // 2
        "........#..#........",  // 3
        "........#..#........",  // 4
        "........#..#........",  // 5
        "........#..#........",  // 6
        "........####........",  // 7
        "....................",  // 8
        "....................",  // 9
        "....................",  // 10
        "....................",  // 11
        "....................",  // 12
        "....................",  // 13
        "....................",  // 14
        "...............22222",  // 15
    };
    writeRoom(42, room);
    currentLevel = 42;
    for (const pv::Cell at : {pv::Cell{0, 0}, pv::Cell{19, 15}}) {  // what the fixture is for
        loadLevel();
        const int block = board[kRoomLayer][at.x][at.y];
        const pv::Shape lying = cellsWith(kRoomLayer, block);
        pickUpBlock(at.x, at.y, block);
        rotateBlock();
        EXPECT_EQ(cellsWith(kHeldLayer, block), lying) << "block " << block << " turns where it lies";
    }

    Outcome o;
    playRoom(42, &o);
    if (HasFatalFailure()) return;
    expectCleared(42, o);
    EXPECT_TRUE(heard(o, "sound:rotate"));
}

// Each pocket takes only the mirror image of the block that fits it.
TEST_F(BotFixtureTest, MirrorsBlocks) {
    writeRoom(43, {
                      "....................",  // 0
                      "..########..........",  // 1
                      "..#.###.##..........",  // 2
                      "..#.###..#..........",  // 3
                      "..#.####.#..........",  // 4
                      "..#..###.#..........",  // 5
                      "..########..........",  // 6
                      "....................",  // 7
                      "....................",  // 8
                      ".............1...2..",  // 9
                      ".............1..22..",  // 10
                      ".............1..2...",  // 11
                      "............11..2...",  // 12
                  });
    Outcome o;
    playRoom(43, &o);
    if (HasFatalFailure()) return;
    expectCleared(43, o);
    EXPECT_TRUE(heard(o, "sound:rotate2"));
}

// Block 1 lies in the area where no tiling wants it, on every place block 2
// could take; block 2 lies under the hand's first cell.
TEST_F(BotFixtureTest, MovesABlockOutOfTheWayFirst) {
    writeRoom(45, {
                      "....................",  // 0
                      "..#######...........",  // 1
                      "..#1111.#...........",  // 2
                      "..#...1.#...........",  // 3
                      "..#######...........",  // 4
                      "....................",  // 5
                      "....................",  // 6
                      "....................",  // 7
                      "..........2222......",  // 8
                      "..........2.........",  // 9
                  });
    Outcome o;
    playRoom(45, &o);
    if (HasFatalFailure()) return;
    expectCleared(45, o);
}

TEST_F(BotFixtureTest, ReportsARoomItsBlocksCannotFill) {
    writeRoom(44, {
                      "....................",  // 0
                      "..#######...........",  // 1
                      "..#.....#...........",  // 2
                      "..#.....#...........",  // 3
                      "..#######...........",  // 4
                      "..11111....222......",  // 5
                      "...........22.......",  // 6
                  });
    currentLevel = 44;
    loadLevel();
    bot::Targets targets;
    std::string error;
    EXPECT_FALSE(bot::solveRoom(puzzleBoard, 44, &targets, &error));
    EXPECT_NE(error.find("do not tile"), std::string::npos) << error;
}

// Every shipped room, one test each.
class ShippedRoomTest : public ::testing::TestWithParam<int> {};

TEST_P(ShippedRoomTest, BotClearsTheRoom) {
    if (!fs::is_directory("levels")) GTEST_SKIP() << "no levels/ in the game folder yet (target game_levels)";
    const int level = GetParam();
    ASSERT_TRUE(fs::exists("levels/level" + std::to_string(level) + ".lev")) << "room " << level << " is missing";
    Outcome o;
    playRoom(level, &o);
    if (HasFatalFailure()) return;
    expectCleared(level, o);
}

// By touch and by the mouse: taps take the blocks up and turn them, a second
// finger (a right click) mirrors them, drags put them on their cells, through
// the game's own touch rule.
TEST_P(ShippedRoomTest, TapsAndDragsClearTheRoom) {
    if (!fs::is_directory("levels")) GTEST_SKIP() << "no levels/ in the game folder yet (target game_levels)";
    const int level = GetParam();
    currentLevel = level;
    {
        LogCapture quiet;
        loadLevel();
    }
    bot::Targets targets;
    bot::TouchPlan plan;
    std::string error;
    ASSERT_TRUE(bot::solveRoom(puzzleBoard, level, &targets, &error)) << error;
    for (const bool mouse : {false, true})
        EXPECT_TRUE(bot::planTouchRoom(puzzleBoard, level, targets, &plan, &error, mouse))
            << "room " << level << (mouse ? " by the mouse: " : " by touch: ") << error;
    currentLevel = 0;
}

INSTANTIATE_TEST_SUITE_P(Rooms, ShippedRoomTest, ::testing::Range(1, kRoomCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Room" + std::to_string(info.param); });

}  // namespace
