// The title menu: the selector's edges, the choices, queued presses and the
// rule that starts the title music only when nothing plays.
#include "screens/front_end.h"
#include "screens_fixture.h"

namespace {

using TitleTest = ScreenTest;

TEST_F(TitleTest, SelectorStopsAtBothEndsSilently) {
    Harness h;
    h.press(1, button::up);  // item 1: refused
    h.press(2, {button::down, button::down, button::down, button::down});
    h.press(3, button::down);  // item 5: refused
    h.press(4, button::a);
    h.run(titleMenuScreen, titleScreen);
    EXPECT_EQ(h.stateAfter(), credits);
    EXPECT_EQ(soundsIn(h.audio()), (std::vector<std::string>{"sound:menu", "sound:menu", "sound:menu",
                                                              "sound:menu", "sound:select"}));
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
        {4, button::stickClick, credits},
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

TEST_F(TitleTest, PressesQueuedForOneFrameAreAllHandledInOrder) {
    Harness h;
    h.press(1, {button::down, button::down, button::a});
    EXPECT_EQ(h.run(titleMenuScreen, titleScreen), 2);  // frame 1 is still drawn
    EXPECT_EQ(h.stateAfter(), options);
}

TEST_F(TitleTest, SelectQuitsAndVolumeButtonsOnlyChangeTheVolume) {
    Harness h;
    volume = 64;
    h.press(1, {button::volUp, button::volUp, button::volDown, button::l, button::b});
    h.press(2, button::select);
    h.run(titleMenuScreen, titleScreen);
    EXPECT_EQ(h.stateAfter(), quit);
    EXPECT_EQ(volume, 72);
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
