// The walks by touch: a tap on a building walks there and enters it, a
// finger held beside the character walks that way until it lifts.
#include <gtest/gtest.h>

#include <vector>

#include "overworld/walks.h"
#include "platform/platform.h"
#include "walk_fixture.h"

namespace walk {
namespace {

using WalkTapTest = WalkTest;

// Where a player sees the buildings: the right one's wall, the left one's.
constexpr int kRightBuildingX = 285, kLeftBuildingX = 35, kBuildingY = 110;

TEST_F(WalkTapTest, ATapOnABuildingWalksThereAndEntersIt) {
    struct Case {
        void (*screen)();
        int level;
        int x;
        int levelAfter;
    };
    const Case cases[] = {
        {betweenStageLevel1Screen, 0, kRightBuildingX, 1},
        {betweenStageScreen, 3, kRightBuildingX, 4},
        {betweenStageScreen, 3, kLeftBuildingX, 3},  // the room just cleared, again
    };
    for (const Case& c : cases) {
        currentLevel = c.level;
        h = std::make_unique<Harness>();
        h->tap(1, c.x, kBuildingY);
        h->run(c.screen, betweenStage, 400);
        EXPECT_EQ(h->stateAfter(), game) << c.level << " " << c.x;
        EXPECT_EQ(currentLevel, c.levelAfter) << c.level << " " << c.x;
    }
}

// Down beside the character it walks that way, one step a frame, and
// stands once the finger lifts; a tap on the character itself does nothing.
TEST_F(WalkTapTest, AFingerBesideTheCharacterWalksWhileHeld) {
    currentLevel = 3;
    h->touch(2, PictureTouch::down, 200, 215);  // right of it, below the buildings
    h->touch(4, PictureTouch::moved, 20, 215);  // sliding keeps the way it went down
    h->touch(22, PictureTouch::up, 20, 215);
    h->touch(24, PictureTouch::down, 5, 215);  // left of it
    h->touch(26, PictureTouch::up, 5, 215);
    h->tap(28, 95, 185);  // on the character, clear of the buildings
    std::vector<int> xs;
    h->onFrame([&](int) { xs.push_back(characterX()); });
    h->run(betweenStageScreen, betweenStage, 32);
    std::vector<int> expected = {30, 30};
    for (int step = 1; step <= 20; ++step) expected.push_back(30 + 3 * step);  // frames 2 to 21
    for (int x : {90, 90, 87, 84, 84, 84, 84, 84, 84, 84}) expected.push_back(x);
    EXPECT_EQ(xs, expected);
    EXPECT_EQ(h->stateAfter(), Harness::kStopped);
}

// The right button or a second finger walks nowhere.
TEST_F(WalkTapTest, ASecondTouchDoesNothing) {
    PictureTouch second{PictureTouch::down, kRightBuildingX, kBuildingY};
    second.second = true;
    h->touch(1, second);
    std::vector<int> xs;
    h->onFrame([&](int) { xs.push_back(characterX()); });
    h->run(betweenStageLevel1Screen, betweenStage, 10);
    EXPECT_EQ(xs, std::vector<int>(10, 225));
}

}  // namespace
}  // namespace walk
