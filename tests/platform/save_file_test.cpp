// A failed save says its real cause and leaves nothing behind; a new file
// gets the permissions fopen would give it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "harness.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> folderEntries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

struct FailCase {
    const char* name;
    const char* file;   // under the scratch folder
    const char* setUp;  // "folder": `file` is a folder; "file above": its folder is a file
    bool tooLarge;      // the process may write only a few bytes to any file
    const char* cause;  // the system's own words the message must give
};

const FailCase kFailCases[] = {
    {"no such folder", "missing/settings.dat", "", false, "No such file or directory"},
    {"a folder in its place", "settings.dat", "folder", false, "Is a directory"},
    {"a file where its folder should be", "plain/settings.dat", "file above", false, "Not a directory"},
    {"the disk refuses the bytes", "settings.dat", "old file", true, "File too large"},
};

class SaveFileFails : public ::testing::TestWithParam<FailCase> {};

TEST_P(SaveFileFails, NamesTheCauseAndLeavesTheFolderAsItWas) {
    const FailCase& c = GetParam();
    ScratchDir dir;
    const std::string path = dir.path() + "/" + c.file;
    const std::string setUp = c.setUp;
    if (setUp == "folder") {
        ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    }
    if (setUp == "file above") dir.write("plain", "a file\n");
    if (setUp == "old file") dir.write(c.file, "SoundOn=0\nMusicOn=0\nVolume=64\n");
    const std::set<std::string> before = folderEntries(dir.path());

    std::string why;
    if (c.tooLarge) {
        rlimit previous{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit small = previous;
        small.rlim_cur = 8;
        auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        why = platformSaveFile(path, "SoundOn=1\nMusicOn=1\nVolume=128\n");
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);
    } else {
        why = platformSaveFile(path, "SoundOn=1\nMusicOn=1\nVolume=128\n");
    }

    EXPECT_NE(why.find(c.cause), std::string::npos) << why;
    EXPECT_EQ(folderEntries(dir.path()), before) << "the temporary file is removed";
    if (setUp == "old file") {
        EXPECT_EQ(dir.read(c.file), "SoundOn=0\nMusicOn=0\nVolume=64\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveFileFails, ::testing::ValuesIn(kFailCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// A new file gets the usual permissions, not those of a private temporary.
TEST(SaveFile, ANewFileIsReadableByOthersAsTheUmaskAllows) {
    ScratchDir dir;
    const mode_t mask = umask(022);
    const std::string path = dir.path() + "/settings.dat";
    const std::string why = platformSaveFile(path, "SoundOn=1\n");
    umask(mask);
    ASSERT_EQ(why, "");
    struct stat st{};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

}  // namespace
