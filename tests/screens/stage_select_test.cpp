// Room select: the selector's edges and which room each choice starts.
#include "screens/front_end.h"
#include "screens_fixture.h"

namespace {

using RoomSelectTest = ScreenTest;

// The grid has three columns and twelve rows, and a choice gives the level row * 3 + column: 11 *
// 3 + 2 = 35. Two moves right and eleven down make the 13 menu sounds, so a refused move or a
// diagonal that sounded would break the count.
TEST_F(RoomSelectTest, SelectorStopsAtTheEdgesOfTheGridSilently) {
    Harness h;
    h.press(1, {button::up, button::left});  // refused at the top left
    for (int i = 0; i < 3; ++i) h.press(2, button::right);  // two moves, one refused
    for (int i = 0; i < 12; ++i) h.press(3, button::down);  // eleven moves, one refused
    h.press(4, {button::upLeft, button::downRight});        // diagonals do nothing
    h.press(5, button::a);
    h.run(stageSelectScreen, stageSelect);
    EXPECT_EQ(h.stateAfter(), oldMan);
    EXPECT_EQ(currentLevel, 35);  // Room 36
    EXPECT_EQ(countOf(h.audio(), "sound:menu"), 13);
    EXPECT_EQ(countOf(h.audio(), "sound:select"), 1);
}

TEST_F(RoomSelectTest, RoomNStartsAfterLevelNMinusOne) {
    struct Case {
        int room;
        int rights;
        int downs;
    };
    // Room 12 is two right and three down, 3 * 3 + 2 = 11, the level stored for it. All moves of a
    // case are queued for one frame, so the screen must handle every press of a frame and not just
    // the first.
    const Case cases[] = {{1, 0, 0}, {2, 1, 0}, {12, 2, 3}, {36, 2, 11}};
    for (const Case& c : cases) {
        Harness h;
        for (int i = 0; i < c.rights; ++i) h.press(1, button::right);
        for (int i = 0; i < c.downs; ++i) h.press(1, button::down);
        h.press(2, button::start);
        h.run(stageSelectScreen, stageSelect);
        EXPECT_EQ(h.stateAfter(), oldMan) << c.room;
        EXPECT_EQ(currentLevel, c.room - 1) << c.room;
    }
}

// Music is a separate setting and stays on here. The empty log shows that the choice makes no
// sound and starts no other track, while the one playing is halted.
TEST_F(RoomSelectTest, ChoosingStopsTheMusicEvenWithSoundOff) {
    ScratchDir dir;
    soundOn = false;
    Harness h;
    startSomeMusic(dir);
    h.press(1, button::stickClick);
    h.run(stageSelectScreen, stageSelect);
    EXPECT_EQ(h.stateAfter(), oldMan);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_TRUE(h.audio().empty());
}

// The selector first moves down to the room of level 3, so a level stored on moving rather than on
// choosing would replace the 7.
TEST_F(RoomSelectTest, BackingOutKeepsTheLevel) {
    for (int out : {button::select, button::b, button::x}) {
        currentLevel = 7;
        Harness h;
        h.press(1, {button::down, out});
        h.run(stageSelectScreen, stageSelect);
        EXPECT_EQ(h.stateAfter(), titleScreen) << out;
        EXPECT_EQ(currentLevel, 7) << out;
    }
}

}  // namespace
