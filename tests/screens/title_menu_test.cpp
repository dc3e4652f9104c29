// The title menu: the selector's edges, the choices, queued presses and the
// rule that starts the title music only when nothing plays.
#include "screens/front_end.h"
#include "screens_fixture.h"
#include "shell/progress_file.h"

namespace {

using TitleTest = ScreenTest;

TEST_F(TitleTest, SelectorStopsAtBothEndsSilently) {
    Harness h;
    h.press(1, button::up);  // item 1: refused
    h.press(2, {button::down, button::down, button::down, button::down, button::down});
    h.press(3, button::down);  // past the last item: refused
    h.press(4, button::a);
    h.run(titleMenuScreen, titleScreen);
    EXPECT_EQ(h.stateAfter(), credits);
    EXPECT_EQ(soundsIn(h.audio()), (std::vector<std::string>{"sound:menu", "sound:menu", "sound:menu",
                                                              "sound:menu", "sound:menu", "sound:select"}));
}

TEST_F(TitleTest, EachEntryLeadsToItsScreen) {
    struct Case {
        int downs;
        int chooseWith;
        int state;
    };
    const Case cases[] = {
        {0, button::start, oldMan},
        {1, button::a, passwordEntry},
        {2, button::y, options},
        {3, button::a, controls},
        {4, button::a, moreRooms},
        {5, button::stickClick, credits},
    };
    for (const Case& c : cases) {
        currentLevel = 17;
        Harness h;
        for (int i = 0; i < c.downs; ++i) h.press(1, button::down);
        h.press(2, c.chooseWith);
        EXPECT_EQ(h.run(titleMenuScreen, titleScreen), 3) << c.downs;
        EXPECT_EQ(h.stateAfter(), c.state) << c.downs;
        EXPECT_EQ(currentLevel, c.state == oldMan ? 0 : 17) << c.downs;
    }
}

// With progress, Continue comes first and goes on as the furthest point's
// password would; the other entries follow in their order.
TEST_F(TitleTest, WithProgressContinueComesFirst) {
    struct Case {
        int furthest;
        int downs;
        int state;
        int level;  // currentLevel afterwards
    };
    const Case cases[] = {
        {2, 0, oldMan, 2},           // the walk into room 3 next
        {11, 0, oldMan, 11},         // the story after room 11 first
        {35, 0, oldMan, 35},
        {36, 0, stageSelect, 17},    // all cleared: room select
        {2, 1, oldMan, 0},           // New Game
        {2, 2, passwordEntry, 17},
        {2, 3, options, 17},
        {2, 4, controls, 17},
        {2, 5, moreRooms, 17},
        {2, 6, credits, 17},
        {2, 7, credits, 17},         // the last entry: no further
    };
    for (const Case& c : cases) {
        currentLevel = 17;
        Harness h;
        progress.furthest = c.furthest;
        for (int i = 0; i < c.downs; ++i) h.press(1, button::down);
        h.press(2, button::a);
        h.run(titleMenuScreen, titleScreen);
        EXPECT_EQ(h.stateAfter(), c.state) << c.furthest << ", " << c.downs << " down";
        EXPECT_EQ(currentLevel, c.level) << c.furthest << ", " << c.downs << " down";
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
    h.press(1, {button::down, button::down, button::a});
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

    Mix_HaltMusic();
    musicOn = false;
    h.run(titleMenuScreen, titleScreen, 1);
    EXPECT_EQ(countOf(h.audio(), "music:title"), 0) << "music switched off";
}

}  // namespace
