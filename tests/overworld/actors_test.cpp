// The overworld sprites' rules: walking, standing, climbing, clouds, ship,
// fairy and the falling gift, driven directly without a screen loop.
#include <gtest/gtest.h>

#include <vector>

#include "overworld/actors.h"
#include "overworld/fairy.h"
#include "shell/globals.h"

namespace {

// Gives the sprites a software screen to draw on.
class ActorsTest : public ::testing::Test {
protected:
    // The sprites draw on the global screen, so each test swaps in its own 320x240 surface with
    // 5-6-5 colour masks and keeps the previous pointer in saved.
    void SetUp() override {
        saved = screen;
        screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0);
        ASSERT_NE(screen, nullptr);
    }
    // The test surface is freed while screen still points at it; restoring saved first would lose
    // that pointer and free the wrong surface.
    void TearDown() override {
        SDL_FreeSurface(screen);
        screen = saved;
    }
    SDL_Surface* saved = nullptr;
};

// Arguments for Player::update, which takes left first and right second.
const bool kNone = false, kHeld = true;

// The player starts one 3-pixel step from its left bound: the first update walks from 33 to 30,
// and the second has no room left, so it changes the pose to standing, frame 13.
TEST_F(ActorsTest, LeftAtTheLeftBoundStandsFacingLeft) {
    Player p(33, 167, 30, 268);
    p.update(kHeld, kNone);
    EXPECT_EQ(p.getX(), 30);
    EXPECT_EQ(p.getFrame(), 12);
    EXPECT_EQ(p.state, Player::walking);
    p.update(kHeld, kNone);
    EXPECT_EQ(p.getX(), 30);
    EXPECT_EQ(p.getFrame(), 13);
    EXPECT_EQ(p.state, Player::standing);
}

// A blocked left press does not let the right press through: x stays 30 instead of becoming 33.
TEST_F(ActorsTest, LeftWinsOverRightEvenAtTheLeftBound) {
    Player p(30, 167, 30, 268);
    p.update(kHeld, kHeld);
    EXPECT_EQ(p.getX(), 30);
    EXPECT_EQ(p.getFrame(), 0);
    EXPECT_EQ(p.state, Player::standing);

    Player q(60, 167, 30, 268);
    q.update(kHeld, kHeld);
    EXPECT_EQ(q.getX(), 57);
    EXPECT_EQ(q.getFrame(), 12);
}

// The step of 3 never lands on the bound of 268: 30 + 3 * 79 = 267, and another step would give
// 270. That makes 80 distinct positions, start included, and 100 updates leave spare ones to show
// the player standing still.
TEST_F(ActorsTest, WalkReachesOnlyThreePixelStepsBetween30And267) {
    Player p(30, 167, 30, 268);
    std::vector<int> seen{p.getX()};
    for (int i = 0; i < 100; ++i) {
        p.update(kNone, kHeld);
        if (p.getX() != seen.back()) seen.push_back(p.getX());
    }
    ASSERT_EQ(seen.size(), 80u);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], 30 + 3 * int(i));
    EXPECT_EQ(p.state, Player::standing);
    EXPECT_EQ(p.getFrame(), 0);  // stopped at the right bound, facing right

    for (int i = 0; i < 100; ++i) p.update(kHeld, kNone);
    EXPECT_EQ(p.getX(), 30);
    EXPECT_EQ(p.getFrame(), 13);
}

// Standing shows frame 0 but leaves the step count alone. Right steps 0, 1, 2 show frames 1, 2, 3;
// left steps count down from 12, so step 3 shows 12 - 3 = 9, step 5 shows 7, and the sixth wraps
// to 12.
TEST_F(ActorsTest, InterruptedWalkResumesItsCycle) {
    Player p(60, 167, 30, 268);
    p.update(kNone, kHeld);
    p.update(kNone, kHeld);
    EXPECT_EQ(p.getFrame(), 2);
    p.update(kNone, kNone);
    EXPECT_EQ(p.getFrame(), 0);
    p.update(kNone, kHeld);
    EXPECT_EQ(p.getFrame(), 3);
    // Turning round keeps the count too: step 3 of the left cycle is frame 9.
    p.update(kHeld, kNone);
    EXPECT_EQ(p.getFrame(), 9);
    p.update(kHeld, kNone);
    p.update(kHeld, kNone);
    EXPECT_EQ(p.getFrame(), 7);
    p.update(kHeld, kNone);
    EXPECT_EQ(p.getFrame(), 12);  // wrapped to the start of the cycle
}

TEST_F(ActorsTest, ReceivingHoldsItsPoseThenStandsFacingRight) {
    Player p(150, 167, 30, 268);
    p.state = Player::receiving;
    p.update(kNone, kHeld);  // no walking while receiving
    EXPECT_EQ(p.getX(), 150);
    EXPECT_EQ(p.getFrame(), 14);
    p.state = Player::standing;
    p.update(kNone, kNone);
    EXPECT_EQ(p.getFrame(), 0);
}

// The climb covers 8 pixels, 167 to 159, in 24 updates. Each climb frame lasts three updates
// except the first, which shows for two because the count goes up before the frame is picked.
TEST_F(ActorsTest, ClimbCompletesOnThe24thUpdateAtY159) {
    Player p(267, 167, 30, 268);
    p.state = Player::entering;
    // Capture spans the climb and the extra update after it, so a message printed twice would fail
    // the comparison.
    testing::internal::CaptureStdout();
    int updates = 0;
    std::vector<int> frames;
    // The cap of 100 turns a climb that never ends into a failure instead of a hang.
    while (p.state == Player::entering && updates < 100) {
        p.update(kHeld, kNone);  // directions do nothing while climbing
        frames.push_back(p.getFrame());
        ++updates;
    }
    p.update(kNone, kHeld);  // entered: nothing more happens
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Entered building");
    EXPECT_EQ(updates, 24);
    EXPECT_EQ(p.getY(), 159);
    EXPECT_EQ(p.getX(), 267);
    EXPECT_EQ(p.state, Player::entered);
    EXPECT_EQ(frames.back(), 15);
    EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 6),
              (std::vector<int>{15, 15, 16, 16, 16, 17}));
}

// Four steps take x from 255 to 267. Showing the first climb frame must not count as finishing:
// the state stays entering and nothing is printed.
TEST_F(ActorsTest, ClimbAfterAWalkLeftMidCycleStartsAtTheFirstClimbFrame) {
    Player p(255, 167, 30, 268);
    for (int i = 0; i < 4; ++i) p.update(kNone, kHeld);  // walk cycle at step 4
    p.state = Player::entering;
    testing::internal::CaptureStdout();
    p.update(kNone, kNone);
    EXPECT_EQ(p.getFrame(), 15);
    EXPECT_EQ(p.state, Player::entering);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// The edge is tested before moving: -59.8 still moves to -60.2, and only the next call sees that
// and sets 319 without adding the speed. The tolerance absorbs rounding from repeated -0.4f steps.
TEST_F(ActorsTest, CloudWrapsAtTheLeftEdgeWithoutMovingThatStep) {
    Cloud c(-59, 15, -0.4f, false);
    c.move();
    c.move();
    EXPECT_NEAR(c.getX(), -59.8f, 1e-4);
    c.move();
    EXPECT_NEAR(c.getX(), -60.2f, 1e-4);
    c.move();
    EXPECT_EQ(c.getX(), 319.0f);
    c.move();
    EXPECT_EQ(c.getX(), 319.0f - 0.4f);
}

// Steps of 0.5 are exact in a float, so 319 reaches exactly 320 in two moves; the third call
// resets x to -29 instead of moving.
TEST_F(ActorsTest, CloudMovingRightReentersAtTheLeftEdge) {
    Cloud c(319, 45, 0.5f, true);
    c.move();
    c.move();
    EXPECT_EQ(c.getX(), 320.0f);
    c.move();
    EXPECT_EQ(c.getX(), -29.0f);
}

// Each expected span is the first picture column, the screen column and the number of columns. At
// x -59.8 the position becomes -59, so 59 of 60 columns are skipped and one shows; at 300 only 320
// - 300 = 20 fit.
TEST_F(ActorsTest, CloudShowsOnlyItsColumnsOnTheScreen) {
    struct Case {
        float x;
        int width;
        ScreenSpan want;
    } cases[] = {
        {-10.5f, 60, {10, 0, 50}},  // truncated toward zero: -10
        {-59.8f, 60, {59, 0, 1}},
        {-60.2f, 60, {0, 0, 0}},
        {0.0f, 60, {0, 0, 60}},
        {100.7f, 30, {0, 100, 30}},
        {300.0f, 60, {0, 300, 20}},
        {319.0f, 30, {0, 319, 1}},
        {320.0f, 60, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        ScreenSpan got = screenSpan(int(c.x), c.width);
        EXPECT_EQ(got.columns, c.want.columns) << "x " << c.x;
        // With no visible columns the two offsets have no meaning, so they are not compared.
        if (c.want.columns == 0) continue;
        EXPECT_EQ(got.srcX, c.want.srcX) << "x " << c.x;
        EXPECT_EQ(got.dstX, c.want.dstX) << "x " << c.x;
    }
}

TEST_F(ActorsTest, SkyDriftsLeftAtItsFourSpeeds) {
    Sky sky;
    for (int i = 0; i < 10; ++i) sky.moveAndDraw();
    EXPECT_NEAR(sky.cloud(0).getX(), 255.0f, 1e-3);
    EXPECT_NEAR(sky.cloud(1).getX(), 182.5f, 1e-3);
    EXPECT_NEAR(sky.cloud(2).getX(), 130.0f, 1e-3);
    EXPECT_NEAR(sky.cloud(3).getX(), 47.5f, 1e-3);
}

// From -32, 127 moves of 3 give 349 and the 128th gives 352, where further moves change nothing.
TEST_F(ActorsTest, SpaceshipRestsAt352After128Moves) {
    Spaceship ship;
    EXPECT_EQ(ship.getX(), -32);
    for (int i = 0; i < 127; ++i) ship.move();
    EXPECT_EQ(ship.getX(), 349);
    ship.move();
    EXPECT_EQ(ship.getX(), 352);
    for (int i = 0; i < 10; ++i) ship.move();
    EXPECT_EQ(ship.getX(), 352);
}

TEST_F(ActorsTest, FairyShowsEachFrameForItsDelay) {
    Fairy f(172, 160, 3);
    std::vector<int> shown;
    for (int draw = 1; draw <= 7; ++draw) {
        // The frame is read before drawing, so each entry is what that draw shows; the seventh is
        // 0 again because the animation has two frames.
        shown.push_back(f.getFrame());
        f.draw();
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 1, 1, 1, 0}));
    f.hidden = true;
    for (int i = 0; i < 5; ++i) f.draw();  // hidden: the animation stands still
    EXPECT_EQ(f.getFrame(), 0);
}

// Centring halves the width in whole numbers: 160 - 41 / 2 = 140. The block starts its full height
// above the screen, at -30, and a hidden block no longer falls.
TEST_F(ActorsTest, StageBlockIsCentredAboveTheScreenAndFalls3Pixels) {
    StageBlock b;
    b.place(41, 30);
    EXPECT_EQ(b.getX(), 140);
    EXPECT_EQ(b.getY(), -30);
    EXPECT_FALSE(b.hidden);
    b.fall();
    b.fall();
    EXPECT_EQ(b.getY(), -24);
    b.hidden = true;
    b.fall();
    EXPECT_EQ(b.getY(), -24);
}

TEST_F(ActorsTest, EmptyOrMissingStageBlockDrawsNothing) {
    StageBlock empty;
    empty.draw();  // no picture: nothing to draw, nothing to free
    StageBlock missing;
    missing.load(99);
    EXPECT_EQ(missing.getHeight(), 0);
    missing.draw();
}

}  // namespace
