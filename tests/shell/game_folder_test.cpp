// Finding the data folder and the player's settings file from the program's place.
#include "platform/game_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "harness.h"

namespace fs = std::filesystem;

namespace {

// A tree in a scratch folder: "bin" for a build tree's game folder, "usr/games"
// and "usr/share/games/pentavale" for an installed one, "home" for a player.
struct Layout {
    ScratchDir dir;
    // An empty name gives the scratch folder itself, without a trailing slash.
    std::string path(const std::string& p) const { return dir.path() + (p.empty() ? "" : "/" + p); }
    // Makes a data folder holding a single part, so each case shows that this part alone is enough
    // to recognise it. The font is a file; the other parts are folders.
    void data(const std::string& folder, const char* part = "graphics") const {
        fs::create_directories(path(folder));
        if (std::string(part) == "font.ttf")
            std::ofstream(path(folder) + "/font.ttf") << "font";
        else
            fs::create_directories(path(folder) + "/" + part);
    }
};

// Relative to the program's folder: from usr/games it leads to usr/share/games/pentavale, from bin
// to a share folder that no layout makes.
const char kInstalled[] = "../share/games/pentavale";

struct Case {
    const char* name;
    const char* exe;          // the program's folder in the layout
    const char* dataAt;       // where the data lies, or "" for nowhere
    const char* part;         // which part of the data is there
    const char* xdg;          // XDG_CONFIG_HOME: "@/x" is inside the layout, null unset
    const char* home;         // HOME likewise
    const char* wantData;     // the folder to run in, "" to stay where started
    const char* wantSettings; // "" for none
};

// Together the rows give the order of choice: beside the program if the data is there or nowhere,
// else an absolute XDG_CONFIG_HOME, else HOME, else no file. The first row sets XDG_CONFIG_HOME to
// show that the program's own folder comes before it.
const Case kCases[] = {
    {"build tree keeps settings beside the data", "bin", "bin", "graphics", "@/xdg", "@/home",
     "bin", "bin/settings.dat"},
    {"a folder with only the font still counts", "bin", "bin", "font.ttf", nullptr, "@/home",
     "bin", "bin/settings.dat"},
    {"installed uses XDG_CONFIG_HOME", "usr/games", "usr/share/games/pentavale", "graphics", "@/xdg",
     "@/home", "usr/share/games/pentavale", "xdg/pentavale/settings.dat"},
    {"installed without XDG_CONFIG_HOME uses HOME/.config", "usr/games", "usr/share/games/pentavale",
     "levels", nullptr, "@/home", "usr/share/games/pentavale", "home/.config/pentavale/settings.dat"},
    {"a relative XDG_CONFIG_HOME does not count", "usr/games", "usr/share/games/pentavale", "levels",
     "xdg", "@/home", "usr/share/games/pentavale", "home/.config/pentavale/settings.dat"},
    {"an empty XDG_CONFIG_HOME does not count", "usr/games", "usr/share/games/pentavale", "levels", "",
     "@/home", "usr/share/games/pentavale", "home/.config/pentavale/settings.dat"},
    {"missing parents of XDG_CONFIG_HOME are made", "usr/games", "usr/share/games/pentavale", "music",
     "@/a/b/c", "@/home", "usr/share/games/pentavale", "a/b/c/pentavale/settings.dat"},
    {"no home at all keeps no settings", "usr/games", "usr/share/games/pentavale", "sounds", nullptr,
     nullptr, "usr/share/games/pentavale", ""},
    {"no data anywhere stays where started", "bin", "", "graphics", nullptr, "@/home", "",
     "bin/settings.dat"},
};

class GameFolderCase : public ::testing::TestWithParam<Case> {};

TEST_P(GameFolderCase, FindsTheDataAndTheSettings) {
    const Case& c = GetParam();
    Layout l;
    fs::create_directories(l.path(c.exe));
    if (*c.dataAt) l.data(c.dataAt, c.part);
    // Skips the two characters "@/" and puts the rest inside the layout, so "@/a/b/c" becomes
    // a/b/c under the scratch folder. Other values pass unchanged, which keeps the relative and
    // empty ones as they are.
    auto value = [&](const char* v) -> std::string {
        if (!v) return "";
        return v[0] == '@' ? l.path(v + 2) : v;
    };
    // Named strings, because the call below takes pointers into them. An unset variable also
    // becomes "" here, so the call tests the case's own pointer to pass null instead.
    std::string xdg = value(c.xdg), home = value(c.home);
    // The expected path has no ".." in it, so the relative part must come back resolved.
    EXPECT_EQ(findDataFolder(l.path(c.exe), kInstalled), *c.wantData ? l.path(c.wantData) : "");
    SettingsPlace found = chooseSettingsFile(l.path(c.exe), kInstalled, c.xdg ? xdg.c_str() : nullptr,
                                             c.home ? home.c_str() : nullptr);
    EXPECT_EQ(found.file, *c.wantSettings ? l.path(c.wantSettings) : "");
    // A problem is reported exactly when there is no file to use.
    EXPECT_EQ(found.problem.empty(), *c.wantSettings != '\0') << found.problem;
    if (*c.wantSettings) {
        std::string folder = fs::path(found.file).parent_path();
        struct stat st;
        // The test never makes the folders under xdg, home or a, so finding one here shows that
        // chooseSettingsFile made it, parents included.
        ASSERT_EQ(stat(folder.c_str(), &st), 0) << "the settings folder is there";
        // The program's own folder was made by the test with ordinary permissions, so only other
        // folders are held to 0700.
        if (folder != l.path(c.exe)) {
            EXPECT_EQ(st.st_mode & 0777, 0700u) << "a made settings folder is the player's alone";
        }
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so "no home at all keeps
// no settings" becomes no_home_at_all_keeps_no_settings. Two descriptions must not differ only in
// punctuation, or their names would clash.
INSTANTIATE_TEST_SUITE_P(Layouts, GameFolderCase, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// Same program and data, different HOME: the settings path must follow the home passed in each
// call, with nothing carried over from the first.
TEST(GameFolder, TwoPlayersKeepTheirOwnSettings) {
    Layout l;
    l.data("usr/share/games/pentavale");
    fs::create_directories(l.path("usr/games"));
    std::string ann = l.path("ann"), bob = l.path("bob");
    SettingsPlace a = chooseSettingsFile(l.path("usr/games"), kInstalled, nullptr, ann.c_str());
    SettingsPlace b = chooseSettingsFile(l.path("usr/games"), kInstalled, nullptr, bob.c_str());
    EXPECT_EQ(a.file, ann + "/.config/pentavale/settings.dat");
    EXPECT_EQ(b.file, bob + "/.config/pentavale/settings.dat");
}

TEST(GameFolder, ASettingsFolderThatCannotBeMadeIsOneLineAndNoFile) {
    Layout l;
    l.data("usr/share/games/pentavale");
    fs::create_directories(l.path("usr/games"));
    // A plain file as a parent makes creating the folder fail even for root, which permissions
    // would not. The temporary stream closes at the end of the statement, so the file is in place
    // before the call.
    std::ofstream(l.path("blocker")) << "a file where the folder should be";
    std::string xdg = l.path("blocker/config");
    SettingsPlace found = chooseSettingsFile(l.path("usr/games"), kInstalled, xdg.c_str(), nullptr);
    EXPECT_EQ(found.file, "");
    // The whole message is compared, including the system's own wording for the error.
    EXPECT_EQ(found.problem, "cannot make the settings folder " + xdg +
                                 "/pentavale: Not a directory; the settings will not be saved");
}

TEST(GameFolder, AGameFolderThatCannotBeWrittenSendsTheSettingsToThePlayer) {
    // Root ignores the permission bits, so the folder would still be writable and the case would
    // prove nothing.
    if (geteuid() == 0) GTEST_SKIP() << "root may write in any folder";
    Layout l;
    l.data("card");
    std::string home = l.path("home");
    // Read and search stay allowed, so the data can still be found beside the program; only
    // writing is refused.
    chmod(l.path("card").c_str(), 0555);
    SettingsPlace found = chooseSettingsFile(l.path("card"), kInstalled, nullptr, home.c_str());
    // Write permission comes back before the check, since entries in the folder cannot be deleted
    // without it.
    chmod(l.path("card").c_str(), 0755);
    EXPECT_EQ(found.file, home + "/.config/pentavale/settings.dat");
}

}  // namespace
