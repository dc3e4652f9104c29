// The room in progress on disk: kept after a move and read back, Continue
// on the title going back into it as it was, SELECT forgetting it, a damaged
// file read as none with one line on standard error.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness.h"
#include "puzzle/board.h"
#include "puzzle/board_draw.h"
#include "puzzle/puzzle_screens.h"
#include "room_pictures.h"
#include "screens/front_end.h"
#include "shell/globals.h"
#include "shell/played_room.h"
#include "shell/room_file.h"

namespace {

// Room 1 as the corridor, with the room file in the scratch folder.
struct RoomScratch {
    RoomScratch() : dir{"levels"} {
        std::filesystem::create_directory("levels");
        dir.write("levels/level1.lev", levelFile(kCorridor));
        currentLevel = 1;
    }
    ~RoomScratch() { setRoomFile("./room.dat"); }
    ScratchDir dir;
};

PictureTouch touchOn(PictureTouch::Phase phase, int x, int y) {
    PictureTouch t{phase, cellLeft(x) + kCellSize / 2, cellTop(y) + kCellSize / 2};
    t.mouse = true;  // carried right under the pointer
    return t;
}

// Plays room 1 for a few frames: block 1 from (2, 5) to (4, 8) with the mouse.
void moveBlockOne(Harness& h, int extraFrames = 0) {
    h.touch(2, touchOn(PictureTouch::down, 2, 5));
    h.touch(3, touchOn(PictureTouch::up, 4, 8));
    h.run(Game, game, 6 + extraFrames);
}

TEST(RoomInProgress, KeptAfterAMoveAndContinuedAsItWas) {
    RoomScratch scratch;
    {
        Harness h;
        setRoomFile("./room.dat");
        moveBlockOne(h);
    }
    const std::string text = scratch.dir.read("room.dat");
    ASSERT_NE(text.find("Room=1\n"), std::string::npos) << text;
    ASSERT_NE(text.find("Move=1:2,5\n"), std::string::npos) << text;

    // A new run: the title's first entry is Continue, back into room 1 with
    // the block where it was put, the clock going on from the kept time.
    std::string kept = text;
    kept.replace(kept.find("Seconds="), kept.find('\n', kept.find("Seconds=")) - kept.find("Seconds="),
                 "Seconds=83");
    scratch.dir.write("room.dat", kept);
    {
        Harness title;
        setRoomFile("./room.dat");
        loadRoomInProgress();
        ASSERT_TRUE(roomInProgress());
        currentLevel = 0;
        title.press(2, button::a);
        title.run(titleMenuScreen, titleScreen, 5);
        ASSERT_EQ(title.stateAfter(), game);
        EXPECT_EQ(currentLevel, 1);
    }
    Harness h;
    setRoomFile("./room.dat");
    loadRoomInProgress();
    h.press(2, button::undo);  // and its move undoes to the room's start
    std::vector<int> atPut, atStart;
    h.onFrame([&](int f) {
        atPut.push_back(puzzleBoard.cell[kRoomLayer][4][8]);
        atStart.push_back(puzzleBoard.cell[kRoomLayer][2][5]);
        if (f == 0) {
            EXPECT_GE(long(currentTime - startTime), 83);
        }
    });
    h.run(Game, game, 4);
    ASSERT_EQ(atPut.size(), 4u);
    EXPECT_EQ(atPut[0], 1) << "the block where it was put";
    EXPECT_EQ(atStart[0], 0);
    EXPECT_EQ(atPut[3], 0) << "undone";
    EXPECT_EQ(atStart[3], 1);
}

TEST(RoomInProgress, SelectLeavesTheRoomAndNothingIsKept) {
    RoomScratch scratch;
    Harness h;
    setRoomFile("./room.dat");
    h.press(5, button::select);
    moveBlockOne(h, 4);
    EXPECT_EQ(h.stateAfter(), titleScreen);
    EXPECT_EQ(scratch.dir.read("room.dat"), "Pentavale room in progress\nRoom=none\nEnd\n");
    loadRoomInProgress();
    EXPECT_FALSE(roomInProgress());
}

TEST(RoomInProgress, ADamagedFileIsNoRoomInProgressSaidInOneLine) {
    RoomScratch scratch;
    for (const char* damaged : {"Pentavale room in progress\nRoom=1\nSeconds=", "garbage\n",
                                "Pentavale room in progress\nRoom=1\nSeconds=5\nHand=1,1\nRow=1\nEnd\n"}) {
        SCOPED_TRACE(damaged);
        scratch.dir.write("room.dat", damaged);
        setRoomFile("./room.dat");
        testing::internal::CaptureStderr();
        loadRoomInProgress();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(roomInProgress());
        EXPECT_EQ(said.rfind("pentavale: ./room.dat: ", 0), 0u) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

// A made room comes back from its code and the start kept with it: START
// puts its blocks back there, and its clearing counts for its code.
TEST(RoomInProgress, AMadeRoomContinuesFromItsOwnStart) {
    RoomScratch scratch;
    KeptRoom kept;
    MadeRoom made;
    made.code = "LUNARS";
    made.board = boardOf(kCorridor);
    kept.room = madeRoom(made);
    kept.now = made.board;
    kept.now.cell[kRoomLayer][2][5] = 0;
    kept.now.cell[kRoomLayer][4][8] = 1;
    kept.moves = {{1, {{2, 5}}}};
    scratch.dir.write("room.dat", keptRoomText(kept));
    {
        Harness title;
        setRoomFile("./room.dat");
        loadRoomInProgress();
        title.press(2, button::a);
        title.run(titleMenuScreen, titleScreen, 5);
        ASSERT_EQ(title.stateAfter(), game);
    }
    ASSERT_EQ(playedRoom().kind, RoomKind::made);
    EXPECT_EQ(playedRoom().code, "LUNARS");
    Harness h;
    setRoomFile("./room.dat");
    loadRoomInProgress();
    h.press(3, button::start);
    std::vector<int> atPut;
    h.onFrame([&](int) { atPut.push_back(puzzleBoard.cell[kRoomLayer][4][8]); });
    h.run(Game, game, 5);
    ASSERT_EQ(atPut.size(), 5u);
    EXPECT_EQ(atPut[0], 1) << "as kept";
    EXPECT_EQ(atPut[4], 0) << "START: the made room's own start";
    EXPECT_EQ(puzzleBoard.cell[kRoomLayer][2][5], 1);
    EXPECT_NE(scratch.dir.read("room.dat").find("Code=LUNARS\n"), std::string::npos);
    playCampaign();
}

}  // namespace
