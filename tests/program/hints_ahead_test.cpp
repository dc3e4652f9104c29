// The ways of the next room are listed on the road to it, on the walk's
// frames and without a word in the log, so that R and L are answered in the
// room's first frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness.h"
#include "puzzle/board_draw.h"
#include "puzzle/hints.h"
#include "run_program.h"
#include "shell/globals.h"

namespace {

namespace fs = std::filesystem;

TEST(HintsAhead, TheWalkListsTheNextRoomsWays) {
    if (!fs::is_directory("levels")) GTEST_SKIP() << "no levels/ in the game folder yet (target game_levels)";
    PadScript script;
    int listedOnWalk = -1, firstRoomFrame = -1;
    std::string note;
    bool marks = false;
    script.onFrame([&](int frame) {
        if (gamestate == betweenStage) {
            // Whatever the machine's speed: the walk's listing done, by the
            // worker or in the frames.
            finishHintsListing();
            if (listedOnWalk < 0 && waysListed(36)) listedOnWalk = frame;
            script.hold(frame + 1, frame + 1, button::right);
            // At the door (the shortest walk is 156 frames), in once the
            // ways are listed.
            if (listedOnWalk >= 0 && frame >= 156 && frame % 4 == 0) script.press(frame + 1, button::a);
        } else if (gamestate == game && firstRoomFrame < 0) {
            firstRoomFrame = frame;  // the room's frame 0 drops the press that opened it
            script.press(frame + 1, {button::r, button::l});
        } else if (gamestate == game && frame == firstRoomFrame + 1) {
            note = hudNote;
            marks = shownHint() != nullptr;
            script.press(frame + 1, button::select);
        } else if (gamestate == titleScreen) {
            script.press(frame + 1, button::select);  // quits
        }
    });
    const ProgramRun run = runProgramFrom(betweenStage, 35, script, 20000);
    ASSERT_GE(listedOnWalk, 0) << "never listed on the walk";
    ASSERT_GE(firstRoomFrame, 0) << "room 36 never started";
    EXPECT_EQ(note, "Ways Left: 999+");
    EXPECT_TRUE(marks);
    // Room 36's file is read once in the log, by the room itself.
    const std::string line = "File load Success:./levels/level36.lev";
    EXPECT_EQ(run.log.find(line), run.log.rfind(line)) << run.log;
    EXPECT_NE(run.log.find("Starting Game()\n" + std::string("Game Started\n")), std::string::npos);
    EXPECT_EQ(run.errors, "");
}

}  // namespace
