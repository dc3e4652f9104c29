// The settings file: reading with its fixed key order, writing whole files.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "harness.h"
#include "ordinary_user.h"
#include "shell/assets.h"
#include "shell/settings.h"

namespace {

struct ReadCase {
    const char* name;
    const char* file;  // null: no file at all
    bool soundOn, musicOn;
    int volume;       // `volume` after reading (it starts at 96 here)
    int mixerVolume;  // what every mixing channel and the music are set to
    const char* error;  // what standard error must name, or null for nothing
};

const ReadCase kReadCases[] = {
    {"all off", "SoundOn=0\nMusicOn=0\nVolume=64\n", false, false, 64, 64, nullptr},
    {"no file", nullptr, true, true, 96, 128, nullptr},
    {"empty file", "", true, true, 96, 96,
     "./settings.dat: not understood: the file is empty; using SoundOn=1 MusicOn=1 Volume=96"},
    {"music line missing shares the sound value", "SoundOn=0\nVolume=64\n", false, false, 64, 64,
     "./settings.dat: not understood: no MusicOn= line where it belongs; using SoundOn=0 MusicOn=0 Volume=64"},
    {"lines swapped", "MusicOn=0\nSoundOn=0\n", true, false, 96, 96,
     "not understood: no SoundOn= line where it belongs, no Volume= line where it belongs, text after the "
     "last setting; using SoundOn=1 MusicOn=0 Volume=96"},
    {"a key without its number", "SoundOn=1\nMusicOn=0\nVolume=\n", true, false, 96, 96,
     "not understood: no number after Volume=; using SoundOn=1 MusicOn=0 Volume=96"},
    {"a line the game does not know", "SoundOn=1\nMusicOn=1\nVolume=64\nColour=3\n", true, true, 64, 64,
     "not understood: text after the last setting; using SoundOn=1 MusicOn=1 Volume=64"},
    {"any positive is on", "SoundOn=7\nMusicOn=1\nVolume=8\n", true, true, 8, 8, nullptr},
    {"negative is off", "SoundOn=-1\nMusicOn=1\nVolume=8\n", false, true, 8, 8, nullptr},
    {"blank lines and carriage returns", "SoundOn=0\r\n\r\nMusicOn=1\r\n\n\nVolume=32\r\n", false, true, 32,
     32, nullptr},
    {"volume not a multiple of eight is kept", "SoundOn=1\nMusicOn=1\nVolume=124\n", true, true, 124, 124,
     nullptr},
    // The volume is kept within the mixer's 0..128.
    {"volume above the range", "SoundOn=1\nMusicOn=1\nVolume=200\n", true, true, 128, 128,
     "Volume=200 is outside 0..128; using 128"},
    {"volume far above the range", "SoundOn=1\nMusicOn=1\nVolume=78666666\n", true, true, 128, 128,
     "Volume=78666666 is outside"},
    {"negative volume", "SoundOn=1\nMusicOn=1\nVolume=-8\n", true, true, 0, 0,
     "Volume=-8 is outside 0..128; using 0"},
    // Numbers too large for an int are not cut to their low bits.
    {"volume too large for an int", "SoundOn=1\nMusicOn=1\nVolume=99999999999\n", true, true, 128, 128,
     "the number after Volume= is too large"},
    {"volume too small for an int", "SoundOn=1\nMusicOn=1\nVolume=-99999999999\n", true, true, 0, 0,
     "the number after Volume= is too large"},
    {"switch too large for an int stays on", "SoundOn=4294967296\nMusicOn=1\nVolume=8\n", true, true, 8, 8,
     "the number after SoundOn= is too large"},
    {"leading zeros", "SoundOn=0000000000000000000001\nMusicOn=1\nVolume=00064\n", true, true, 64, 64,
     nullptr},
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

    ::testing::internal::CaptureStderr();
    loadSettings();
    const std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(soundOn, c.soundOn);
    EXPECT_EQ(musicOn, c.musicOn);
    EXPECT_EQ(volume, c.volume);
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        EXPECT_EQ(Mix_Volume(channel, -1), c.mixerVolume) << "channel " << channel;
    EXPECT_EQ(Mix_VolumeMusic(-1), c.mixerVolume);
    if (c.error) {
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    } else {
        EXPECT_EQ(errors, "");
    }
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
    EXPECT_EQ(dir.read("settings.dat"), "SoundOn=1\nMusicOn=0\nVolume=128\n");
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().rfind("settings.dat.", 0), std::string::npos)
            << "a temporary file is left behind: " << entry.path();
}

// Saves into a folder that takes no new file, as an ordinary user: what the
// save said on standard error, or "skipped" when no ordinary user is here.
std::string saveInClosedFolder(const std::string& folder) {
    chmod(folder.c_str(), 0500);
    testing::internal::CaptureStderr();
    const int status = runAsOrdinaryUser([] {
        saveSettings();
        return 0;
    });
    const std::string said = testing::internal::GetCapturedStderr();
    chmod(folder.c_str(), 0700);
    return status == 0 ? said : "skipped";
}

TEST(SettingsWrite, AFailedWriteLeavesTheOldFileWhole) {
    ScratchDir dir;
    dir.write("settings.dat", "SoundOn=0\nMusicOn=0\nVolume=64\n");
    soundOn = musicOn = true;
    volume = 128;
    const std::string said = saveInClosedFolder(dir.path());
    if (said == "skipped") GTEST_SKIP() << "no user namespace here to test as an ordinary user";
    EXPECT_EQ(said, "pentavale: cannot write ./settings.dat: Permission denied\n");
    EXPECT_EQ(dir.read("settings.dat"), "SoundOn=0\nMusicOn=0\nVolume=64\n");
}

// A settings file that is there but cannot be read still holds the
// player's values: it is named, the game plays with the defaults, and no
// save writes over it while it stays so.
struct UnreadableCase {
    const char* name;
    const char* cause;  // as standard error gives it
    std::filesystem::file_type left;  // what stands at the path afterwards
};

const UnreadableCase kUnreadableCases[] = {
    {"no permission", "Permission denied", std::filesystem::file_type::regular},
    {"a folder", "a folder, not a file", std::filesystem::file_type::directory},
    {"a FIFO", "a FIFO, not a regular file", std::filesystem::file_type::fifo},
    {"a device", "a device, not a regular file", std::filesystem::file_type::symlink},
};

class UnreadableSettings : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableSettings, AreNamedPlayedWithDefaultsAndNotWrittenOver) {
    const UnreadableCase& c = GetParam();
    const std::string players = "SoundOn=0\nMusicOn=0\nVolume=64\n";
    ScratchDir dir;
    const std::string path = dir.path() + "/settings.dat";
    const std::string name = c.name;
    if (name == "no permission") {
        dir.write("settings.dat", players);
        ASSERT_EQ(chmod(path.c_str(), 0), 0);
    }
    if (name == "a folder") {
        ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    } else if (name == "a FIFO") {
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    } else if (name == "a device") {
        ASSERT_EQ(symlink("/dev/null", path.c_str()), 0);
    }

    testing::internal::CaptureStderr();
    const int status = runAsOrdinaryUser([] {
        soundOn = musicOn = false;
        loadSettings();
        const bool defaults = soundOn && musicOn;
        soundOn = false;  // changed on the options screen, saved on leaving it
        saveSettings();
        saveSettings();  // and at exit
        return defaults ? 0 : 1;
    });
    const std::string said = testing::internal::GetCapturedStderr();
    chmod(path.c_str(), 0600);
    if (status == -1) GTEST_SKIP() << "no user namespace here to test as an ordinary user";
    EXPECT_EQ(status, 0) << "the game plays with the defaults";
    EXPECT_EQ(said, std::string("pentavale: cannot read ./settings.dat: ") + c.cause +
                        "; playing with the defaults, and the file is left as it is\n");
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), c.left);
    if (c.left == std::filesystem::file_type::regular) {
        EXPECT_EQ(dir.read("settings.dat"), players);
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().rfind("settings.dat.", 0), std::string::npos)
            << "a temporary file is left behind: " << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableSettings, ::testing::ValuesIn(kUnreadableCases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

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
    // The temporary file is made beside the file: a folder there that takes
    // no new file makes the save fail though the working directory would.
    volume = 8;
    const std::string said = saveInClosedFolder(dir.path() + "/player");
    if (said == "skipped") GTEST_SKIP() << "no user namespace here to test as an ordinary user";
    EXPECT_NE(said.find("Permission denied"), std::string::npos) << said;
    EXPECT_EQ(dir.read("player/settings.dat"), "SoundOn=0\nMusicOn=1\nVolume=40\n");
    EXPECT_EQ(dir.read("settings.dat"), "");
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
    EXPECT_EQ(said, "pentavale: cannot write " + dir.path() + "/missing-folder/settings.dat: No such file or directory\n");
}

}  // namespace

namespace {

// A mixer that was open once and closed again keeps its channel count but
// frees its channels: reading the settings then must not touch them.
TEST(SettingsRead, AfterTheMixerClosedTheChannelsAreLeftAlone) {
    ScratchDir dir;
    { Harness h({/*audio*/ true, /*font*/ false, /*assets*/ false}); }
    dir.write("settings.dat", "SoundOn=1\nMusicOn=1\nVolume=64\n");
    loadSettings();
    EXPECT_EQ(volume, 64);
    volumeDown();
    EXPECT_EQ(volume, 56);
}

}  // namespace
