// The volume buttons on every screen: a step of the volume and nothing else,
// the screen staying where it was; the intro takes them as any button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "program/screens.h"
#include "shell/assets.h"
#include "shell/globals.h"

namespace {

struct ScreenCase {
    const char* name;
    void (*screen)();
    GameState state;
    int level;
    int frame;  // of the presses: the credits drop nothing on entry, so from the first
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

ScreenCase caseOf(const Screen& s) {
    const bool dropsNothing = s.run == creditsScreen;
    return {s.name, s.run, s.state, (s.road & aRoom) ? 1 : 0, dropsNothing ? 0 : 1};
}

// Every screen but the intro, which takes the volume buttons as any button.
std::vector<ScreenCase> everyScreen() {
    std::vector<ScreenCase> cases;
    for (const Screen& s : kScreens)
        if (s.state != intro) cases.push_back(caseOf(s));
    return cases;
}

constexpr int kFrames = 6;

struct Seen {
    int volume;
    int stateAfter;
    std::vector<std::string> audio;
    std::string log;
};

// The screen for kFrames frames from volume 64, with `presses` in its frame.
Seen runScreen(const ScreenCase& c, const std::vector<int>& presses) {
    ScratchDir dir;
    Harness h;
    volume = 64;
    soundOn = musicOn = true;
    currentLevel = c.level;
    for (int b : presses) h.press(c.frame, b);
    h.run(c.screen, c.state, kFrames);
    // A room's track is drawn at random from the clock's second, which two
    // runs may straddle: either counts as the same.
    std::vector<std::string> audio = h.audio();
    for (std::string& a : audio)
        if (a == "music:game2") a = "music:game1";
    return {volume, h.stateAfter(), audio, h.log()};
}

class VolumeButtons : public ::testing::TestWithParam<ScreenCase> {};

// Up, up, down: 64 to 72, and the screen plays, logs and leads where it
// would have without them.
TEST_P(VolumeButtons, StepTheVolumeAndNothingElse) {
    const ScreenCase& c = GetParam();
    const Seen quiet = runScreen(c, {});
    const Seen pressed = runScreen(c, {button::volUp, button::volUp, button::volDown});
    EXPECT_EQ(pressed.volume, 72);
    EXPECT_EQ(pressed.stateAfter, Harness::kStopped) << "the screen left";
    EXPECT_EQ(pressed.stateAfter, quiet.stateAfter);
    EXPECT_EQ(pressed.audio, quiet.audio);
    EXPECT_EQ(pressed.log, quiet.log);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, VolumeButtons, ::testing::ValuesIn(everyScreen()),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// The intro leaves on any button, the volume buttons too, which keep the volume.
TEST(VolumeButtons, TheIntroTakesThemAsAnyButton) {
    const Seen pressed = runScreen(caseOf(*screenFor(intro, 0)), {button::volUp});
    EXPECT_EQ(pressed.volume, 64);
    EXPECT_EQ(pressed.stateAfter, titleScreen);
}

}  // namespace
