// The title menu: the selector's edges, the choices, queued presses and the
// rule that starts the title music only when nothing plays.
#include "screens/front_end.h"
#include "screens/title_menu.h"
#include "screens_fixture.h"
#include "shell/progress_file.h"

namespace {

using TitleTest = ScreenTest;

// Down `downs` times in frame `frame`.
void pressDown(Harness& h, int frame, int downs) {
    for (int i = 0; i < downs; ++i) h.press(frame, button::down);
}

TEST_F(TitleTest, SelectorStopsAtBothEndsSilently) {
    Harness h;
    const int last = titleMenuRow(TitleEntry::credits);
    h.press(1, button::up);  // item 1: refused
    pressDown(h, 2, last);
    h.press(3, button::down);  // past the last item: refused
    h.press(4, button::a);
    h.run(titleMenuScreen, titleScreen);
    EXPECT_EQ(h.stateAfter(), credits);
    std::vector<std::string> sounds(last, "sound:menu");
    sounds.push_back("sound:select");
    EXPECT_EQ(soundsIn(h.audio()), sounds);
}

TEST_F(TitleTest, EachEntryLeadsToItsScreen) {
    struct Case {
        TitleEntry entry;
        int chooseWith;
        int state;
    };
    const Case cases[] = {
        {TitleEntry::newGame, button::start, oldMan},
        {TitleEntry::password, button::a, passwordEntry},
        {TitleEntry::options, button::y, options},
        {TitleEntry::controls, button::a, controls},
        {TitleEntry::moreRooms, button::a, moreRooms},
        {TitleEntry::credits, button::stickClick, credits},
    };
    for (const Case& c : cases) {
        currentLevel = 17;
        Harness h;
        const int row = titleMenuRow(c.entry);
        pressDown(h, 1, row);
        h.press(2, c.chooseWith);
        EXPECT_EQ(h.run(titleMenuScreen, titleScreen), 3) << row;
        EXPECT_EQ(h.stateAfter(), c.state) << row;
        EXPECT_EQ(currentLevel, c.state == oldMan ? 0 : 17) << row;
    }
}

// With progress, Continue comes first and goes on as the furthest point's
// password would; the other entries follow in their order.
TEST_F(TitleTest, WithProgressContinueComesFirst) {
    struct Case {
        int furthest;
        TitleEntry entry;
        int state;
        int level;  // currentLevel afterwards
        int beyond = 0;  // downs past the entry
    };
    const Case cases[] = {
        {2, TitleEntry::continueGame, oldMan, 2},         // the walk into room 3 next
        {11, TitleEntry::continueGame, oldMan, 11},       // the story after room 11 first
        {35, TitleEntry::continueGame, oldMan, 35},
        {36, TitleEntry::continueGame, stageSelect, 17},  // all cleared: room select
        {2, TitleEntry::newGame, oldMan, 0},
        {2, TitleEntry::password, passwordEntry, 17},
        {2, TitleEntry::options, options, 17},
        {2, TitleEntry::controls, controls, 17},
        {2, TitleEntry::moreRooms, moreRooms, 17},
        {2, TitleEntry::credits, credits, 17},
        {2, TitleEntry::credits, credits, 17, 1},         // the last entry: no further
    };
    for (const Case& c : cases) {
        currentLevel = 17;
        Harness h;
        progress.furthest = c.furthest;
        const int downs = titleMenuRow(c.entry) + c.beyond;
        pressDown(h, 1, downs);
        h.press(2, button::a);
        h.run(titleMenuScreen, titleScreen);
        EXPECT_EQ(h.stateAfter(), c.state) << c.furthest << ", " << downs << " down";
        EXPECT_EQ(currentLevel, c.level) << c.furthest << ", " << downs << " down";
    }
}

// Each entry takes the next row; Continue shows only with progress.
TEST_F(TitleTest, EntriesTakeTheRowsInTheirOrder) {
    Harness h;
    for (int withProgress : {0, 1}) {
        progress.furthest = withProgress ? 4 : 0;
        EXPECT_EQ(titleMenuRow(TitleEntry::continueGame), withProgress ? 0 : -1);
        for (int e = int(TitleEntry::newGame); e < kTitleEntries; ++e)
            EXPECT_EQ(titleMenuRow(TitleEntry(e)), e - 1 + withProgress) << e << ", progress " << withProgress;
    }
}

TEST_F(TitleTest, ContinueStopsTheTitleMusicAsAPasswordDoes) {
    Harness h;
    progress.furthest = 4;
    h.press(2, button::a);
    h.run(titleMenuScreen, titleScreen);
    EXPECT_EQ(countOf(h.audio(), "music:title"), 1);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(TitleTest, PressesQueuedForOneFrameAreAllHandledInOrder) {
    Harness h;
    pressDown(h, 1, titleMenuRow(TitleEntry::options));
    h.press(1, button::a);
    EXPECT_EQ(h.run(titleMenuScreen, titleScreen), 2);  // frame 1 is still drawn
    EXPECT_EQ(h.stateAfter(), options);
}

TEST_F(TitleTest, SelectQuitsAndLAndBDoNothing) {
    Harness h;
    h.press(1, {button::l, button::b});
    h.press(2, button::select);
    h.run(titleMenuScreen, titleScreen);
    EXPECT_EQ(h.stateAfter(), quit);
    EXPECT_TRUE(soundsIn(h.audio()).empty());
}

TEST_F(TitleTest, TitleMusicStartsOnlyWhenNothingPlays) {
    ScratchDir dir;
    Harness h;
    h.run(titleMenuScreen, titleScreen, 1);
    EXPECT_EQ(countOf(h.audio(), "music:title"), 1) << "nothing playing: started";

    startSomeMusic(dir);
    h.run(titleMenuScreen, titleScreen, 1);
    EXPECT_EQ(countOf(h.audio(), "music:title"), 0) << "music playing: left alone";

    // Without the halt, the music still playing would be reason enough to start nothing, and
    // musicOn would go untested.
    Mix_HaltMusic();
    musicOn = false;
    h.run(titleMenuScreen, titleScreen, 1);
    EXPECT_EQ(countOf(h.audio(), "music:title"), 0) << "music switched off";
}

}  // namespace
