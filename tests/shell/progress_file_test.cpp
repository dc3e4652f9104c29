// The progress file on disk: where it lives, what a missing, damaged or
// unreadable one does, and that each change is written whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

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

// The files beside progress.dat that saves may leave (its own name and the
// settings file's followed by more), by name.
std::vector<std::string> othersIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("progress.dat.", 0) == 0 || name.rfind("settings.dat.", 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A file with lines not understood is said once at start-up with what is
// kept; the next save sets the file aside whole and writes what was read
// with the new time. One of no progress at all is set aside as well; an
// empty one holds nothing to keep.
TEST(ProgressFile, ADamagedFileIsSetAsideWholeAndWhatWasReadIsKept) {
    struct Case {
        std::string text;
        const char* said;   // in the start-up line
        const char* saved;  // the file after clearing room 1 in 30 s
        bool setAside;
    };
    const std::string whole = kTwoRooms;
    const Case cases[] = {
        {"", "the file is empty; starting with no progress\n",
         "Pentavale progress\nFurthest=1\nBest1=00:00:30\nHints1=0\nNoHints1=00:00:30\nEnd\n", false},
        {"garbage\n", "line 1: \"garbage\" is no fact of progress; starting with no progress, and the file is set aside",
         "Pentavale progress\nFurthest=1\nBest1=00:00:30\nHints1=0\nNoHints1=00:00:30\nEnd\n", true},
        {std::string("\xff\xfe\x00\x01", 4), "starting with no progress, and the file is set aside",
         "Pentavale progress\nFurthest=1\nBest1=00:00:30\nHints1=0\nNoHints1=00:00:30\nEnd\n", true},
        {whole.substr(0, whole.size() - 1), "",
         "Pentavale progress\nFurthest=2\nBest1=00:00:30\nHints1=0\nNoHints1=00:00:30\nBest2=00:01:10\nEnd\n",
         false},  // no last line end
        {"Pentavale progress\nFurthest=2\nBest1=100:00:00\nBest2=00:01:10\nEnd\n",
         "skipped line 3: Best1=100:00:00 is not a time from 00:00:00 to 99:59:59; the rest is read, and the file "
         "is set aside at the next save\n",
         "Pentavale progress\nFurthest=2\nBest1=00:00:30\nHints1=0\nNoHints1=00:00:30\nBest2=00:01:10\nEnd\n", true},
        {"Pentavale progress\nFurthest=2\nBest1=00:00:40\nHints1=x\nBest2=00:01:10\nHints2=2\nStreak2027-01-02=2\n"
         "End\n",
         "skipped line 4: Hints1=x is not a number of hints of 0..999; the rest is read",
         "Pentavale progress\nFurthest=2\nBest1=00:00:30\nHints1=0\nNoHints1=00:00:30\nBest2=00:01:10\nHints2=2\n"
         "Streak2027-01-02=2\nEnd\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScratchDir dir;
        ProgressFileRestorer restore;
        dir.write("progress.dat", c.text);
        setProgressFile(dir.path() + "/progress.dat");
        testing::internal::CaptureStderr();
        loadProgress();
        std::string said = testing::internal::GetCapturedStderr();
        if (*c.said) {
            EXPECT_EQ(said.rfind("pentavale: " + dir.path() + "/progress.dat: ", 0), 0u) << said;
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        } else {
            EXPECT_EQ(said, "");
        }
        EXPECT_EQ(dir.read("progress.dat"), c.text) << "reading leaves the file alone";
        testing::internal::CaptureStderr();
        keepRoomCleared(1, 30);
        said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(dir.read("progress.dat"), c.saved);
        const std::vector<std::string> others = othersIn(dir.path());
        if (c.setAside) {
            ASSERT_EQ(others.size(), 1u);
            EXPECT_EQ(others[0].rfind("progress.dat.damaged-", 0), 0u) << others[0];
            EXPECT_EQ(dir.read(others[0]), c.text) << "the damaged file is kept whole";
            EXPECT_NE(said.find("that file is kept as " + dir.path() + "/" + others[0] + " and a new one is written"),
                      std::string::npos)
                << said;
            // A second damaged file the same second gets a name of its own.
            dir.write("progress.dat", c.text);
            loadProgress();
            keepRoomCleared(1, 30);
            EXPECT_EQ(othersIn(dir.path()).size(), 2u);
        } else {
            EXPECT_EQ(others, std::vector<std::string>{}) << "nothing set aside, no lock or temporary left";
        }
    }
}

// Files this game does not know the facts of (a newer version's) keep them.
TEST(ProgressFile, LinesOfANewerVersionAreKept) {
    ScratchDir dir;
    ProgressFileRestorer restore;
    dir.write("progress.dat", "Pentavale progress\nFurthest=2\nGems=4\nStreak2027-01-02=1\nEnd\n");
    loadProgress();
    keepRoomCleared(3, 40, 1);
    EXPECT_EQ(dir.read("progress.dat"),
              "Pentavale progress\nFurthest=3\nBest3=00:00:40\nHints3=1\nStreak2027-01-02=1\nGems=4\nEnd\n");
}

// Another copy of the game saved meanwhile: each save reads the file again
// and merges, so neither copy's progress is lost, whatever the order.
TEST(ProgressFile, ASaveMergesWhatAnotherCopySavedMeanwhile) {
    ScratchDir dir;
    ProgressFileRestorer restore;
    dir.write("progress.dat", "Pentavale progress\nFurthest=12\nBest4=00:02:00\nEnd\n");
    loadProgress();  // this copy read Furthest=12
    const std::string theirs = "Pentavale progress\nFurthest=12\nBest4=00:01:00\nHints4=2\nBestLUNARS=00:00:50\n"
                               "Streak2027-01-02=1\nEnd\n";
    dir.write("progress.dat", theirs);
    keepPasswordTyped(3);
    EXPECT_EQ(dir.read("progress.dat"), theirs);
    EXPECT_FALSE(keepRoomCleared(4, 90, 0)) << "the other copy's 60 s is the best";
    EXPECT_TRUE(keepCodeCleared("TOKAMA", 20, 1, 20821));
    EXPECT_EQ(dir.read("progress.dat"),
              "Pentavale progress\nFurthest=12\nBest4=00:01:00\nHints4=2\nNoHints4=00:01:30\nBestLUNARS=00:00:50\n"
              "BestTOKAMA=00:00:20\nHintsTOKAMA=1\nStreak2027-01-02=2\nEnd\n");
    EXPECT_EQ(progressCodeBest(progress, "LUNARS"), 50) << "this run sees the other's progress too";
}

// Temporaries of saves that died are removed at start-up once a minute old;
// a younger one may be another copy's save under way.
TEST(ProgressFile, LeftoverTemporariesAreRemovedAtStartUp) {
    ScratchDir dir;
    ProgressFileRestorer restore;
    dir.write("progress.dat", kTwoRooms);
    for (const char* name : {"progress.dat.Ab3xY9", "progress.dat.QQQQQQ", "progress.dat.young1",
                             "progress.dat.damaged-20270101-120000", "progress.dat.notmine", "settings.dat.aaaaaa"})
        dir.write(name, "x");
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
    for (const char* name : {"progress.dat.Ab3xY9", "progress.dat.QQQQQQ", "progress.dat.damaged-20270101-120000",
                             "progress.dat.notmine", "settings.dat.aaaaaa"})
        std::filesystem::last_write_time(dir.path() + "/" + name, old);
    loadProgress();
    EXPECT_EQ(othersIn(dir.path()), (std::vector<std::string>{"progress.dat.damaged-20270101-120000",
                                                              "progress.dat.notmine", "progress.dat.young1",
                                                              "settings.dat.aaaaaa"}));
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
              "pentavale: cannot write " + dir.path() + "/missing-folder/progress.dat: No such file or directory\n");
}

}  // namespace
