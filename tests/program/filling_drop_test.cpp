// L and R pressed with the drop that fills a room, through the whole program
// with the shipped rooms: the room is cleared and the game plays on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness.h"
#include "planner.h"
#include "room_targets.h"
#include "rules/level.h"
#include "run_program.h"
#include "shell/globals.h"

namespace {

namespace fs = std::filesystem;

TEST(FillingDrop, LAndRWithTheLastDropClearTheRoom) {
    if (!fs::is_directory("levels")) GTEST_SKIP() << "no levels/ in the game folder yet (target game_levels)";
    for (int room : {1, 18, 36}) {
        Board loaded;
        ASSERT_TRUE(readLevelQuietly(room, loaded));
        bot::Targets targets;
        bot::Plan plan;
        std::string error;
        // The solver and planner work on this separately loaded board before the program runs, so
        // a room they cannot handle fails here with its reason.
        ASSERT_TRUE(bot::solveRoom(loaded, room, &targets, &error)) << error;
        ASSERT_TRUE(bot::planRoom(loaded, room, targets, &plan, &error)) << error;

        PadScript script;
        // Both stay -1 until their screen is first seen, which makes each branch below that tests
        // them run once.
        int roomStart = -1, clearedAt = -1;
        script.onFrame([&](int frame) {
            if (gamestate == game && roomStart < 0) {
                roomStart = frame;  // the plan's frame 0 is this one
                // Entry 0 belongs to the frame already running, so scripting starts at entry 1.
                for (int f = 1; f < int(plan.size()); f++) {
                    for (int b : plan[f].presses) script.press(roomStart + f, b);
                    for (int b : plan[f].held) script.hold(roomStart + f, roomStart + f, b);
                }
                // L and R join the plan's last frame: with 200 entries and a start at frame 3,
                // that is frame 202.
                script.press(roomStart + int(plan.size()) - 1, {button::l, button::r});
            } else if (gamestate == stageClear && clearedAt < 0) {
                clearedAt = frame;
                script.press(frame + 5, button::select);
            } else if (gamestate == titleScreen && clearedAt >= 0) {
                script.press(frame + 1, button::select);  // quits
            }
        });
        // The 400 frames beyond the plan leave time for the stage clear and title screens.
        const ProgramRun run = runProgramFrom(game, room, script, int(plan.size()) + 400);
        EXPECT_EQ(run.status, 0) << "room " << room;
        // A room never cleared leaves clearedAt at -1 and fails here too.
        EXPECT_EQ(clearedAt, roomStart + int(plan.size()) - 1) << "room " << room;
        EXPECT_EQ(run.errors, "") << "room " << room;
    }
}

}  // namespace
