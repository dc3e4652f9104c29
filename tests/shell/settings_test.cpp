// The settings file: reading with its fixed key order, writing whole files.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "harness.h"
#include "shell/assets.h"
#include "shell/settings.h"

namespace {

struct ReadCase {
    const char* name;
    const char* file;  // null: no file at all
    bool soundOn, musicOn;
    int volume;       // `volume` after reading (it starts at 96 here)
    int mixerVolume;  // what channels 0 and 1 and the music are set to
};

const ReadCase kReadCases[] = {
    {"all off", "SoundOn=0\nMusicOn=0\nVolume=64\n", false, false, 64, 64},
    {"no file", nullptr, true, true, 96, 128},
    {"empty file", "", true, true, 96, 96},
    {"music line missing shares the sound value", "SoundOn=0\nVolume=64\n", false, false, 64, 64},
    {"lines swapped", "MusicOn=0\nSoundOn=0\n", true, false, 96, 96},
    {"any positive is on", "SoundOn=7\nMusicOn=1\nVolume=8\n", true, true, 8, 8},
    {"negative is off", "SoundOn=-1\nMusicOn=1\nVolume=8\n", false, true, 8, 8},
    {"volume above the mixer's range", "SoundOn=1\nMusicOn=1\nVolume=200\n", true, true, 200, 128},
    {"negative volume keeps the mixer", "SoundOn=1\nMusicOn=1\nVolume=-8\n", true, true, -8, 96},
    {"blank lines and carriage returns", "SoundOn=0\r\n\r\nMusicOn=1\r\n\n\nVolume=32\r\n", false, true, 32,
     32},
};

class SettingsRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, SetsTheGlobalsAndTheMixer) {
    const ReadCase& c = GetParam();
    ScratchDir dir;
    Harness h({/*audio*/ true, /*font*/ false, /*assets*/ false});
    soundOn = !c.soundOn;
    musicOn = !c.musicOn;
    volume = 96;
    applyVolume(96);
    if (c.file) dir.write("settings.dat", c.file);

    loadSettings();

    EXPECT_EQ(soundOn, c.soundOn);
    EXPECT_EQ(musicOn, c.musicOn);
    EXPECT_EQ(volume, c.volume);
    EXPECT_EQ(Mix_Volume(0, -1), c.mixerVolume);
    EXPECT_EQ(Mix_Volume(1, -1), c.mixerVolume);
    EXPECT_EQ(Mix_VolumeMusic(-1), c.mixerVolume);
    EXPECT_EQ(Mix_Volume(2, -1), 128) << "only channels 0 and 1 follow the volume";
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsRead, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(SettingsWrite, WritesThreeLinesWithSwitchesAsZeroOrOne) {
    ScratchDir dir;
    dir.write("settings.dat", "SoundOn=7\nMusicOn=-3\nVolume=200\n");
    loadSettings();
    saveSettings();
    EXPECT_EQ(dir.read("settings.dat"), "SoundOn=1\nMusicOn=0\nVolume=200\n");
    EXPECT_EQ(dir.read("settings.dat.new"), "") << "no temporary file is left behind";
}

TEST(SettingsWrite, AFailedWriteLeavesTheOldFileWhole) {
    ScratchDir dir;
    dir.write("settings.dat", "SoundOn=0\nMusicOn=0\nVolume=64\n");
    // The temporary file cannot be created where a folder of that name stands.
    ASSERT_EQ(mkdir((dir.path() + "/settings.dat.new").c_str(), 0700), 0);
    soundOn = musicOn = true;
    volume = 128;
    saveSettings();
    EXPECT_EQ(dir.read("settings.dat"), "SoundOn=0\nMusicOn=0\nVolume=64\n");
}

// Puts the settings file back where the other tests expect it.
struct SettingsFileRestorer {
    ~SettingsFileRestorer() { setSettingsFile("./settings.dat"); }
};

TEST(SettingsWrite, AFileElsewhereIsReadAndWrittenThereWithItsTemporaryBeside) {
    ScratchDir dir;
    SettingsFileRestorer restore;
    ASSERT_EQ(mkdir((dir.path() + "/player").c_str(), 0700), 0);
    dir.write("player/settings.dat", "SoundOn=0\nMusicOn=1\nVolume=64\n");
    setSettingsFile(dir.path() + "/player/settings.dat");
    loadSettings();
    EXPECT_FALSE(soundOn);
    EXPECT_EQ(volume, 64);
    volume = 40;
    saveSettings();
    EXPECT_EQ(dir.read("player/settings.dat"), "SoundOn=0\nMusicOn=1\nVolume=40\n");
    EXPECT_EQ(dir.read("settings.dat"), "") << "nothing in the working directory";
    // The temporary file is made beside the file: a folder in its way there
    // makes the save fail even though the working directory is writable.
    ASSERT_EQ(mkdir((dir.path() + "/player/settings.dat.new").c_str(), 0700), 0);
    volume = 8;
    saveSettings();
    EXPECT_EQ(dir.read("player/settings.dat"), "SoundOn=0\nMusicOn=1\nVolume=40\n");
}

TEST(SettingsWrite, NoFileKeepsTheDefaultsAndWritesNothing) {
    ScratchDir dir;
    SettingsFileRestorer restore;
    dir.write("settings.dat", "SoundOn=0\nMusicOn=0\nVolume=64\n");
    setSettingsFile("");
    loadSettings();
    EXPECT_TRUE(soundOn);
    EXPECT_TRUE(musicOn);
    testing::internal::CaptureStderr();
    saveSettings();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(dir.read("settings.dat"), "SoundOn=0\nMusicOn=0\nVolume=64\n");
}

TEST(SettingsWrite, AFileThatCannotBeWrittenIsSaidOnceARun) {
    ScratchDir dir;
    SettingsFileRestorer restore;
    setSettingsFile(dir.path() + "/missing-folder/settings.dat");
    testing::internal::CaptureStderr();
    saveSettings();  // leaving the options screen
    saveSettings();  // and at exit
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "Cannot write " + dir.path() + "/missing-folder/settings.dat: No such file or directory\n");
}

}  // namespace
