// The options screen: the volume line, switching sound and music, and the
// settings file written on every exit.
#include "screens/front_end.h"
#include "screens/options.h"
#include "screens_fixture.h"

namespace {

// The percentage is volume * 100 / 128 with the fraction dropped: 120 gives 93.75 and shows 93, 8
// gives 6.25 and shows 6.
TEST(OptionsRules, VolumeShowsAsATruncatedPercentage) {
    const struct {
        int volume;
        const char* line;
    } cases[] = {{128, "VOLUME: 100%"}, {120, "VOLUME: 93%"}, {8, "VOLUME: 6%"}, {0, "VOLUME: 0%"}};
    for (const auto& c : cases) {
        char line[32];
        formatVolumeLine(c.volume, line, sizeof line);
        EXPECT_STREQ(line, c.line);
    }
}

using OptionsTest = ScreenTest;

// The values differ from the fixture's defaults for sound and volume, so the file must come from
// the globals as they stand at exit. Two frames are run because the press arrives on frame 1.
TEST_F(OptionsTest, BStraightAfterEntryWritesTheSettingsUnchanged) {
    ScratchDir dir;
    soundOn = false;
    volume = 64;
    Harness h;
    h.press(1, button::b);
    EXPECT_EQ(h.run(optionsScreen, options), 2);
    EXPECT_EQ(h.stateAfter(), titleScreen);
    EXPECT_EQ(dir.read("settings.dat"), "SoundOn=0\nMusicOn=1\nVolume=64\n");
}

// Up on the first line and the second down are refused, so only one of the three moves sounds.
// Leaving with X adds no sound either.
TEST_F(OptionsTest, SelectorStopsAtBothLinesSilently) {
    ScratchDir dir;
    Harness h;
    h.press(1, {button::up, button::down, button::down, button::x});
    h.run(optionsScreen, options);
    EXPECT_EQ(h.stateAfter(), titleScreen);
    EXPECT_EQ(soundsIn(h.audio()), std::vector<std::string>{"sound:menu"});
}

// The confirming sound depends on the setting after the switch: off leaves nothing to hear, on
// plays once. The frame callback sees the new value within the frame of the press.
TEST_F(OptionsTest, SwitchingSoundOffIsSilentAndOnIsConfirmed) {
    ScratchDir dir;
    Harness h;
    h.press(1, button::a);
    h.press(2, button::start);
    h.onFrame([](int frame) {
        if (frame == 1) {
            EXPECT_FALSE(soundOn);
        }
    });
    h.press(3, button::select);
    h.run(optionsScreen, options);
    EXPECT_TRUE(soundOn);
    EXPECT_EQ(soundsIn(h.audio()), std::vector<std::string>{"sound:select"});
    EXPECT_EQ(dir.read("settings.dat"), "SoundOn=1\nMusicOn=1\nVolume=128\n");
}

// Sound stays on here, so both switches are confirmed, and the title track starts before the
// second confirmation. Mix_PlayingMusic still counts paused music as playing, so the zero means
// the track was halted.
TEST_F(OptionsTest, MusicOffAndOnRestartsTheTitleTrack) {
    ScratchDir dir;
    Harness h;
    startSomeMusic(dir);  // say the old man's track
    h.press(1, {button::down, button::a});
    h.onFrame([](int frame) {
        if (frame == 1) {
            EXPECT_FALSE(musicOn);
            EXPECT_EQ(Mix_PlayingMusic(), 0);
        }
    });
    h.press(2, button::y);
    h.press(3, button::b);
    h.run(optionsScreen, options);
    EXPECT_TRUE(musicOn);
    EXPECT_EQ(h.audio(), (std::vector<std::string>{"sound:menu", "sound:select", "music:title",
                                                   "sound:select"}));
}

TEST_F(OptionsTest, VolumeButtonsChangeTheVolumeShownAndSaved) {
    ScratchDir dir;
    volume = 120;
    Harness h;
    // The first press reaches the top, 128, and the second is held there. Three steps down of 8
    // then give 104; without the limit the result would be 112. B comes last in its frame, so the
    // file must hold the volume after those steps.
    h.press(1, {button::volUp, button::volUp});
    h.press(2, {button::volDown, button::volDown, button::volDown, button::b});
    h.run(optionsScreen, options);
    EXPECT_EQ(volume, 104);
    EXPECT_EQ(dir.read("settings.dat"), "SoundOn=1\nMusicOn=1\nVolume=104\n");
}

}  // namespace
