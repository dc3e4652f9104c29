// The first walk of a new game through the headless harness.
#include <gtest/gtest.h>

#include <vector>

#include "overworld/walks.h"
#include "platform/platform.h"
#include "walk_fixture.h"

namespace walk {
namespace {

using FirstWalkTest = WalkTest;

TEST_F(FirstWalkTest, NoActionAtTheStartAndNoWayLeft) {
    h->hold(0, 20, button::left);
    h->press(1, button::a);
    h->press(5, button::start);
    std::vector<int> xs;
    h->onFrame([&](int) { xs.push_back(characterX()); });
    h->run(betweenStageLevel1Screen, betweenStage, 40);
    EXPECT_EQ(h->stateAfter(), Harness::kStopped);
    EXPECT_EQ(currentLevel, 0);
    EXPECT_EQ(h->log(), "");
    for (int x : xs) EXPECT_EQ(x, 225);
    EXPECT_EQ(h->audio(), std::vector<std::string>{"music:stage"});
}

// A tap of RIGHT let go before the frame read it still takes one step; a
// held one keeps walking, one step a frame.
TEST_F(FirstWalkTest, ATapTakesOneStepAndAHoldKeepsWalking) {
    h->press(2, button::right);
    h->press(4, button::right);
    h->hold(6, 8, button::right);
    std::vector<int> xs;
    h->onFrame([&](int) { xs.push_back(characterX()); });
    h->run(betweenStageLevel1Screen, betweenStage, 10);
    EXPECT_EQ(xs, (std::vector<int>{225, 225, 228, 228, 231, 231, 234, 237, 240, 240}));
}

// Fourteen steps right reach x 267 (frame 14 reads its events there).
TEST_F(FirstWalkTest, EntersRoomOneOnceWhateverThePresses) {
    h->hold(0, 30, button::right);
    h->press(13, button::a);  // x 264: not yet
    h->press(15, button::a);
    h->press(16, button::y);
    h->press(20, button::stickClick);
    bool numberShown = false;
    h->onFrame([&](int f) {
        if (f == 0 && font) numberShown = textShown("01", {0, 0, 0, 0}, 270, 105);
    });
    int frames = h->run(betweenStageLevel1Screen, betweenStage, 200);
    EXPECT_EQ(h->stateAfter(), game);
    EXPECT_EQ(currentLevel, 1);
    // Fourteen steps leave the walk cycle at step 2: the climb takes 30
    // updates (frames 15 to 44) before it is back at its first frame at y <= 160.
    EXPECT_EQ(frames, 45);
    EXPECT_EQ(h->log(), "Entered building");
    if (font) {
        EXPECT_TRUE(numberShown);
    }
}

TEST_F(FirstWalkTest, SelectLeavesForTheTitleScreen) {
    h->hold(0, 30, button::right);
    h->press(15, button::a);
    h->press(18, button::select);
    h->run(betweenStageLevel1Screen, betweenStage, 200);
    EXPECT_EQ(h->stateAfter(), titleScreen);
    EXPECT_EQ(currentLevel, 1);  // the entry had already begun
    EXPECT_EQ(h->log(), "");
}

}  // namespace
}  // namespace walk
