// The bot clears every shipped room through the real play screen by hints
// alone: press L, carry the block the hand was sent to onto the marked place,
// and again, until the room is solved.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"
#include "planner.h"
#include "puzzle/board.h"
#include "puzzle/hand.h"
#include "puzzle/hints.h"
#include "puzzle/puzzle_screens.h"
#include "rules/room_count.h"
#include "shell/globals.h"
#include "shell/played_room.h"

namespace {

namespace fs = std::filesystem;

// Plays room `level` (as currentLevel, or a made room) on the play screen
// by hints alone, to its stage clear.
void clearByHints(int level) {
    currentLevel = level;
    Harness h;
    enum { ask, wait, carry } phase = ask;
    int carryUntil = 0, hints = 0;
    size_t heardBefore = 0;  // sounds heard when L was pressed: the answer plays the hint's
    std::string failure;
    auto hintsHeard = [&] { return size_t(std::count(h.audio().begin(), h.audio().end(), "sound:hint")); };
    h.onFrame([&](int frame) {
        if (!failure.empty() || gamestate != game) return;
        finishHintsListing();  // L is answered in the frame after its press, whatever the machine
        if (phase == carry && frame < carryUntil) return;
        if (phase != wait) {
            h.press(frame + 1, button::l);
            phase = wait;
            heardBefore = hintsHeard();
            return;
        }
        const Hint* shown = shownHint();
        if (hintsHeard() == heardBefore || !shown) return;
        hints++;
        if (shown->kind != Hint::place) {
            failure = "hint " + std::to_string(hints) + " is no place to put a block";
            return;
        }
        const int block = board[kRoomLayer][hand.getX()][hand.getY()];
        if (block != shown->block) {
            failure = "hint " + std::to_string(hints) + ": the hand is not on block " + std::to_string(shown->block);
            return;
        }
        bot::Plan plan;
        std::string error;
        if (!bot::planCarry(puzzleBoard, level, block, shown->cells, hand.getX(), hand.getY(), &plan, &error)) {
            failure = "hint " + std::to_string(hints) + ": " + error;
            return;
        }
        for (size_t f = 0; f < plan.size(); f++) {
            for (int b : plan[f].presses) h.press(frame + 1 + int(f), b);
            for (int b : plan[f].held) h.hold(frame + 1 + int(f), frame + 1 + int(f), b);
        }
        phase = carry;
        carryUntil = frame + int(plan.size());
    });
    h.run(Game, game, 6000);
    ASSERT_EQ(failure, "");
    EXPECT_EQ(h.stateAfter(), stageClear) << "room " << level << " was not cleared";
    int blocks = 0;
    for (int v = 1; v <= kHighestBlock; v++) {
        bool lies = false;
        for (int x = 0; x < kBoardWidth; x++)
            for (int y = 0; y < kBoardHeight; y++) lies = lies || board[kRoomLayer][x][y] == v;
        blocks += lies;
    }
    EXPECT_EQ(hints, blocks) << "one hint a block";
    EXPECT_EQ(std::count(h.audio().begin(), h.audio().end(), "sound:hint"), hints);
    EXPECT_EQ(std::count(h.audio().begin(), h.audio().end(), "sound:error"), 0);
}

// The parameter is the room number, so each room runs and is reported as a test of its own.
class HintedRoomTest : public ::testing::TestWithParam<int> {};

TEST_P(HintedRoomTest, BotClearsTheRoomByHintsAlone) {
    if (!fs::is_directory("levels")) GTEST_SKIP() << "no levels/ in the game folder yet (target game_levels)";
    clearByHints(GetParam());
}

// Rooms made from codes, a few of each difficulty.
class HintedMadeRoomTest : public ::testing::TestWithParam<const char*> {};

TEST_P(HintedMadeRoomTest, BotClearsTheRoomByHintsAlone) {
    playRoom(madeRoom(makeRoom(GetParam())));
    clearByHints(kMadeRoom);
    playCampaign();
}

INSTANTIATE_TEST_SUITE_P(Codes, HintedMadeRoomTest,
                         ::testing::Values("AAAAAA", "PENTAV", "MOSAIC", "AAAAAB", "LUNARS", "PUZZLE", "AAAAAC",
                                           "KIWIJO", "BLOCKS"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(Rooms, HintedRoomTest, ::testing::Range(1, kRoomCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Room" + std::to_string(info.param); });

}  // namespace
