// The options screen: the volume line, switching sound and music, the
// language, and the settings file written on every exit.
#include "screens/front_end.h"
#include "screens/options.h"
#include "rules/text.h"
#include "shell/language.h"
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

TEST_F(OptionsTest, SelectorStopsAtTheSoundAndLanguageLinesSilently) {
    ScratchDir dir;
    Harness h;
    h.press(1, {button::up, button::down, button::down, button::down, button::down, button::x});
    h.run(optionsScreen, options);
    EXPECT_EQ(h.stateAfter(), titleScreen);
    EXPECT_EQ(soundsIn(h.audio()), (std::vector<std::string>{"sound:menu", "sound:menu", "sound:menu"}));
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

// On the volume line Left and Right step the volume as the volume buttons do
// (from any value, to the same limits), with the menu sound when it changed;
// elsewhere they change nothing. The volume is saved on leaving.
TEST_F(OptionsTest, LeftAndRightOnTheVolumeLineStepItAndItIsSaved) {
    const struct {
        int volume;
        std::vector<int> presses;  // after entry
        int after;
        int sounds;  // menu sounds of the volume's steps
    } cases[] = {
        {128, {button::down, button::down, button::left}, 120, 1},
        {120, {button::down, button::down, button::right, button::right}, 128, 1},
        {8, {button::down, button::down, button::left, button::left}, 0, 1},
        {0, {button::down, button::down, button::right, button::right, button::right}, 24, 3},
        {124, {button::down, button::down, button::right, button::right}, 128, 1},  // to the top, no further
        {64, {button::left, button::right, button::down, button::left}, 64, 0},  // not on its line
        {64, {button::down, button::down, button::a, button::start}, 64, 0},     // choosing does nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        ScratchDir dir;
        volume = c.volume;
        const bool sound = soundOn, music = musicOn;
        Harness h;
        int f = 1;
        for (int b : c.presses) h.press(f++, b);
        h.press(f, button::b);
        h.run(optionsScreen, options);
        EXPECT_EQ(volume, c.after);
        EXPECT_EQ(soundOn, sound);
        EXPECT_EQ(musicOn, music);
        const int moves = int(std::count(c.presses.begin(), c.presses.end(), button::down));
        EXPECT_EQ(int(soundsIn(h.audio()).size()), moves + c.sounds);
        EXPECT_EQ(dir.read("settings.dat"),
                  "SoundOn=1\nMusicOn=1\nVolume=" + std::to_string(c.after) + "\n");
    }
}

// On a device that buzzes a fourth line switches the vibration; it is kept by
// the platform, and the settings file keeps its three lines. Elsewhere the
// line after the volume is the language's.
TEST_F(OptionsTest, TheVibrationLineShowsAndSwitchesOnlyWhereTheDeviceBuzzes) {
    for (const bool buzzes : {true, false}) {
        SCOPED_TRACE(buzzes);
        ScratchDir dir;
        platformPretendVibration(buzzes);
        platformSetVibrationOn(true);
        Harness h;
        h.press(1, {button::down, button::down, button::down, button::a});
        h.press(2, button::b);
        h.run(optionsScreen, options);
        platformPretendVibration(false);
        EXPECT_EQ(platformVibrationOn(), !buzzes);
        EXPECT_EQ(currentLanguage(), buzzes ? "en" : "de");
        EXPECT_EQ(soundsIn(h.audio()),
                  (std::vector<std::string>{"sound:menu", "sound:menu", "sound:menu", "sound:select"}));
        EXPECT_EQ(dir.read("settings.dat"), "SoundOn=1\nMusicOn=1\nVolume=128\n");
        switchLanguage("en");
    }
    platformSetVibrationOn(true);
}

// The last line steps through the languages, each named in itself, and the
// screen speaks the new one at once: A and Right to the next, Left back
// (English, then the catalogs' order), round at either end. The choice goes
// to language.dat; settings.dat keeps its three lines.
TEST_F(OptionsTest, TheLanguageLineChangesTheLanguageAtOnceAndKeepsItApart) {
    const std::vector<std::string> languages = gameLanguages();
    ASSERT_GE(languages.size(), 2u);
    ASSERT_EQ(languages[1], "de");
    const struct {
        std::vector<int> presses;  // on the language line
        std::string after;
    } cases[] = {
        {{button::a}, languages[1]},
        {{button::right, button::right}, languages[2 % languages.size()]},
        {{button::left}, languages.back()},
        {{button::right, button::left}, "en"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        Harness h;
        h.press(1, {button::down, button::down, button::down});
        int f = 2;
        for (int b : c.presses) h.press(f++, b);
        std::string shown;
        h.onFrame([&](int frame) {
            if (frame == f - 1) shown = tr("OPTIONS");
        });
        h.press(f, button::b);
        h.run(optionsScreen, options);
        EXPECT_EQ(currentLanguage(), c.after);
        EXPECT_EQ(shown, c.after == "de" ? "OPTIONEN" : c.after == "en" ? "OPTIONS" : shown);
        EXPECT_EQ(dir.read("language.dat"), c.after + "\n");
        EXPECT_EQ(dir.read("settings.dat"), "SoundOn=1\nMusicOn=1\nVolume=128\n");
        switchLanguage("en");
    }
    EXPECT_EQ(languageName("en"), "English");
    EXPECT_EQ(languageName("de"), "Deutsch");
}

}  // namespace
