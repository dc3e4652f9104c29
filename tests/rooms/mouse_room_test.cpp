// Room 1 cleared on the play screen by the mouse: clicks take blocks
// up, a click on the held block turns it, a right click mirrors it, drags
// carry it and put it down; the bot's mouse plan played as a mouse plays.
// (The desktop's own mouse events reach the same touch queue.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness.h"
#include "platform/platform.h"
#include "puzzle/board.h"
#include "puzzle/board_draw.h"
#include "puzzle/level.h"
#include "puzzle/puzzle_screens.h"
#include "room_targets.h"
#include "shell/globals.h"
#include "touch_planner.h"

namespace {

PictureTouch mouseOn(PictureTouch::Phase phase, int x, int y, bool right = false) {
    PictureTouch t{phase, cellLeft(x) + kCellSize / 2, cellTop(y) + kCellSize / 2, right, true};
    return t;
}

TEST(MouseRoom, ClicksAndDragsClearRoomOne) {
    if (!std::filesystem::is_directory("levels")) GTEST_SKIP() << "no levels/ in the game folder yet";
    currentLevel = 1;
    {
        LogCapture quiet;
        loadLevel();
    }
    bot::Targets targets;
    bot::TouchPlan plan;
    std::string error;
    ASSERT_TRUE(bot::solveRoom(puzzleBoard, 1, &targets, &error)) << error;
    ASSERT_TRUE(bot::planTouchRoom(puzzleBoard, 1, targets, &plan, &error, true)) << error;

    Harness h;
    size_t next = 0;
    int mirrors = 0;
    // A step a frame, from the third on: the left button down, moved and up,
    // and the right button's clicks that mirror.
    h.onFrame([&](int f) {
        if (f < 2 || next >= plan.size() || gamestate != game) return;
        const bot::TouchStep& s = plan[next++];
        static const PictureTouch::Phase kPhases[] = {PictureTouch::down, PictureTouch::moved, PictureTouch::up};
        if (s.kind != bot::TouchStep::second) {
            h.touch(f + 1, mouseOn(kPhases[s.kind], s.x, s.y));
            return;
        }
        h.touch(f + 1, mouseOn(PictureTouch::down, s.x, s.y, true));
        h.touch(f + 1, mouseOn(PictureTouch::up, s.x, s.y, true));
        mirrors++;
    });
    currentLevel = 1;
    h.run(Game, game, int(plan.size()) + 40);
    EXPECT_EQ(next, plan.size());
    EXPECT_EQ(h.stateAfter(), stageClear) << "room 1 is cleared";
    std::printf("room 1 by the mouse: %zu steps, %d right clicks\n", plan.size(), mirrors);
}

}  // namespace
