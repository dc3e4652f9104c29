// The progress file on disk: where it lives, what a missing, damaged or
// unreadable one does, and that each change is written whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "harness.h"
#include "shell/progress_file.h"

namespace {

// Puts the progress file back where the other tests expect it.
struct ProgressFileRestorer {
    ~ProgressFileRestorer() {
        setProgressFile("./progress.dat");
        progress = Progress();
    }
};

const char kTwoRooms[] = "Pentavale progress\nFurthest=2\nBest1=00:00:40\nBest2=00:01:10\nEnd\n";

TEST(ProgressFile, LivesBesideTheSettingsFile) {
    struct Case {
        const char* settings;
        const char* progress;
    };
    const Case cases[] = {
        {"./settings.dat", "./progress.dat"},
        {"/home/jo/.config/pentavale/settings.dat", "/home/jo/.config/pentavale/progress.dat"},
        {"C:\\Users\\J\xc3\xbcrgen\\AppData\\Roaming\\Pentavale\\settings.dat",
         "C:\\Users\\J\xc3\xbcrgen\\AppData\\Roaming\\Pentavale\\progress.dat"},
        {"/settings.dat", "/progress.dat"},  // the browser's
        {"settings.dat", "progress.dat"},
        {"", ""},  // no settings kept: no progress kept either
    };
    for (const Case& c : cases) EXPECT_EQ(progressFileBeside(c.settings), c.progress) << c.settings;
}

TEST(ProgressFile, AMissingFileIsNoProgressSaidNowhere) {
    ScratchDir dir;
    ProgressFileRestorer restore;
    progress.furthest = 9;
    testing::internal::CaptureStderr();
    loadProgress();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(progressAny(progress));
    EXPECT_EQ(dir.read("progress.dat"), "") << "reading writes nothing";
}

TEST(ProgressFile, ReadAtStartUpAndWrittenWholeAtEachChange) {
    ScratchDir dir;
    ProgressFileRestorer restore;
    dir.write("progress.dat", kTwoRooms);
    dir.write("settings.dat", "SoundOn=0\nMusicOn=0\nVolume=64\n");
    loadProgress();
    EXPECT_EQ(progress.furthest, 2);
    EXPECT_EQ(progressBest(progress, 2), 70);

    EXPECT_FALSE(keepRoomCleared(2, 75, 1));
    EXPECT_EQ(dir.read("progress.dat"), kTwoRooms) << "a slower time with hints changes nothing";
    EXPECT_TRUE(keepRoomCleared(3, 200, 2));
    keepPasswordTyped(20);
    EXPECT_EQ(dir.read("progress.dat"),
              "Pentavale progress\nFurthest=20\nBest1=00:00:40\nBest2=00:01:10\nBest3=00:03:20\nHints3=2\nEnd\n");
    EXPECT_EQ(dir.read("settings.dat"), "SoundOn=0\nMusicOn=0\nVolume=64\n") << "the settings are not touched";
}

TEST(ProgressFile, ADamagedFileIsSaidOnceAndTheNextSaveWritesItWhole) {
    const std::string whole = kTwoRooms;
    const std::string cases[] = {"", "garbage\n", whole.substr(0, whole.size() - 3), "\xff\xfe\x00\x01"};
    for (const std::string& text : cases) {
        ScratchDir dir;
        ProgressFileRestorer restore;
        dir.write("progress.dat", text);
        setProgressFile(dir.path() + "/progress.dat");
        testing::internal::CaptureStderr();
        loadProgress();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(dir.path() + "/progress.dat: "), std::string::npos) << said;
        EXPECT_NE(said.find("; starting with no progress"), std::string::npos) << said;
        EXPECT_FALSE(progressAny(progress)) << text;
        EXPECT_EQ(dir.read("progress.dat"), text) << "reading leaves the file alone";
        keepRoomCleared(1, 30, 0);
        EXPECT_EQ(dir.read("progress.dat"),
                  "Pentavale progress\nFurthest=1\nBest1=00:00:30\nHints1=0\nNoHints1=00:00:30\nEnd\n");
    }
}

// A file there but unreadable (here a folder of its name) may hold the
// player's progress: it is said, and not written over.
TEST(ProgressFile, AnUnreadableFileIsNotWrittenOver) {
    ScratchDir dir;
    ProgressFileRestorer restore;
    ASSERT_EQ(mkdir((dir.path() + "/progress.dat").c_str(), 0700), 0);
    testing::internal::CaptureStderr();
    loadProgress();
    keepRoomCleared(1, 30);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("pentavale: cannot read ./progress.dat: ", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(progress.furthest, 1) << "the run itself still goes on";
    struct stat st;
    ASSERT_EQ(stat((dir.path() + "/progress.dat").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST(ProgressFile, NoFileKeepsNothing) {
    ScratchDir dir;
    ProgressFileRestorer restore;
    dir.write("progress.dat", kTwoRooms);
    setProgressFile("");
    loadProgress();
    EXPECT_FALSE(progressAny(progress));
    keepRoomCleared(5, 10);
    EXPECT_EQ(dir.read("progress.dat"), kTwoRooms);
}

TEST(ProgressFile, AFileThatCannotBeWrittenIsSaidOnceARun) {
    ScratchDir dir;
    ProgressFileRestorer restore;
    setProgressFile(dir.path() + "/missing-folder/progress.dat");
    loadProgress();
    testing::internal::CaptureStderr();
    keepRoomCleared(1, 30);
    keepPasswordTyped(4);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Cannot write " + dir.path() + "/missing-folder/progress.dat: No such file or directory\n");
}

}  // namespace
