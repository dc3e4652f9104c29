// The intro: the three box wipes with their pauses, and skipping or quitting.
#include "screens/front_end.h"
#include "screens_fixture.h"

namespace {

using IntroTest = ScreenTest;

TEST_F(IntroTest, ThirtyFiveWipeFramesAndTwoPausesThenTheTitle) {
    Harness h;
    EXPECT_EQ(h.run(introScreen, intro), 35);
    EXPECT_EQ(h.stateAfter(), titleScreen);
    EXPECT_EQ(h.delays(), (std::vector<Uint32>{2000, 2000}));
    EXPECT_TRUE(h.audio().empty());
}

TEST_F(IntroTest, SelectQuitsAndAnyOtherButtonSkipsToTheTitle) {
    const struct {
        int button;
        int state;
    } cases[] = {{button::select, quit}, {button::start, titleScreen}, {button::a, titleScreen},
                 {button::volUp, titleScreen}, {button::volDown, titleScreen}};
    for (const auto& c : cases) {
        volume = 64;
        Harness h;
        h.press(3, c.button);
        EXPECT_EQ(h.run(introScreen, intro), 4) << c.button;
        EXPECT_EQ(h.stateAfter(), c.state) << c.button;
        EXPECT_EQ(volume, 64) << "no volume change in the intro";
    }
}

TEST_F(IntroTest, APressDuringAPauseEndsAfterTheNextPhasesFirstFrame) {
    Harness h;
    h.press(17, button::b);  // queued after frame 16, before the pause
    EXPECT_EQ(h.run(introScreen, intro), 18);
    EXPECT_EQ(h.stateAfter(), titleScreen);
    EXPECT_EQ(h.delays(), std::vector<Uint32>{2000});
}

// With one-colour pictures the wipe's geometry shows: the new picture around
// a centred rectangle of the old one.
TEST_F(IntroTest, NewPictureClosesInAroundAShrinkingRectangle) {
    ScratchDir dir({"graphics"});
    writePicture(dir, "sdlpowered", 320, 240, 255, 0, 0);
    writePicture(dir, "tarvenic", 320, 240, 0, 255, 0);
    writePicture(dir, "title", 320, 240, 0, 0, 255);
    Harness h;
    // Each frame: the colour at the centre, at (2, 2), at (20, 100).
    std::vector<std::string> seen;
    auto name = [&h](int x, int y) {
        SDL_Color c = h.pixel(x, y);
        return c.r > 128 ? 'R' : c.g > 128 ? 'G' : c.b > 128 ? 'B' : 'K';
    };
    h.onFrame([&](int) { seen.push_back({name(160, 120), name(2, 2), name(20, 100)}); });
    h.run(introScreen, intro);
    ASSERT_EQ(seen.size(), 35u);
    EXPECT_EQ(seen[0], "KKK");   // 320 x 240: all old
    EXPECT_EQ(seen[1], "KRK");   // 300 x 225: the corner new, (20, 100) inside the hole
    EXPECT_EQ(seen[15], "KRR");  // 20 x 15
    EXPECT_EQ(seen[16], "RRR");  // 0 x 0: all new
    EXPECT_EQ(seen[17], "RGR");  // phase 2 starts at 320 x 120: bands of 60 rows
    EXPECT_EQ(seen[25], "GGG");
    EXPECT_EQ(seen[26], "GBG");
    EXPECT_EQ(seen[34], "BBB");
}

}  // namespace
