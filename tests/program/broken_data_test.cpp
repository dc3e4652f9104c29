// Broken data: each data file removed, and each replaced by garbage, leaves a
// game that starts, runs the screens that use the file and quits cleanly,
// having named the file once on standard error; a FIFO, a folder or a device
// in a file's place is not waited on. A settings file cut short
// at any byte starts the game with a sane volume and is written whole again.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/data_layout.h"
#include "platform/platform.h"
#include "run_program.h"
#include "shell/assets.h"
#include "shell/globals.h"
#include "shell/worded_pictures.h"

namespace fs = std::filesystem;

namespace {

struct Visit {
    int state;
    int level;
};

// The screens that use a data file ("graphics/title.png"), as places to
// start the game from.
std::vector<Visit> visitsFor(const std::string& file) {
    auto is = [&](const char* prefix) { return file.rfind(prefix, 0) == 0; };
    const Visit room{game, 1}, cleared{stageClear, 1}, walk{betweenStage, 1}, firstWalk{betweenStage, 0},
        story{oldMan, 0}, title{titleScreen, 0};
    if (is("graphics/block") || is("graphics/border") || is("graphics/roombackground"))
        return {room, cleared};
    if (is("graphics/stageclearkader")) return {cleared};
    if (is("graphics/betweenstagelevel1")) return {firstWalk};
    if (is("graphics/bridge") || is("graphics/betweenstage.png") || is("graphics/spaceship")) return {walk};
    if (is("graphics/kel-cloud") || is("graphics/kel-smallcloud") || is("graphics/kel-player") ||
        is("graphics/kel-shadow"))
        return {walk, firstWalk};
    if (is("graphics/kel-fairy")) return {story, walk};
    if (is("graphics/stageblock")) {
        // The walk after the room whose gift it is.
        const int gift = std::stoi(file.substr(std::string("graphics/stageblock").size()));
        const int after[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 11, 35};
        return {{betweenStage, after[gift]}};
    }
    if (is("graphics/oldman")) return {story};
    if (is("graphics/optionsselect")) return {{options, 0}};
    if (is("graphics/paper")) return {{options, 0}, {credits, 0}, {passwordEntry, 0}, {stageSelect, 0}};
    if (is("graphics/select")) return {{passwordEntry, 0}, {stageSelect, 0}};
    if (is("graphics/sdlpowered") || is("graphics/tarvenic")) return {{intro, 0}};
    if (is("locale/")) return {title};  // read at start-up, for the language asked
    if (is("graphics/title")) return {{intro, 0}, title};
    if (is("sounds/")) return {title, room, walk};
    if (is("music/title")) return {title};
    if (is("music/game")) return {room};
    if (is("music/oldman")) return {story};
    if (is("music/stage")) return {walk, firstWalk};
    if (file == kHintListsFile) return {{game, 36}};  // the room whose ways it holds
    if (is("levels/level")) {
        const int n = std::stoi(file.substr(std::string("levels/level").size()));
        return {{game, n}};
    }
    return {};
}

// The data files of the built game, as "graphics/title.png", and the files
// beside the folders ("font.ttf").
std::vector<std::string> dataFiles() {
    std::vector<std::string> files;
    for (const char* folder : kDataFolders)
        for (const auto& entry : fs::directory_iterator(fs::path(PV_GAME_DIR) / folder))
            files.push_back(std::string(folder) + "/" + entry.path().filename().string());
    for (const char* file : kDataFiles) files.push_back(file);
    std::sort(files.begin(), files.end());
    return files;
}

// Bytes that are no picture, sound, track or room, the same on every run.
std::string garbage(const std::string& file) {
    std::mt19937 random(static_cast<unsigned>(std::hash<std::string>()(file) & 0xffffffffu));
    std::string bytes = "not a data file\n";
    for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(random() & 0xff);
    return bytes;
}

// What stands in a data file's place.
enum class Breakage { removed, garbage, fifo, folder, device };

// Puts `how` at `path`; nothing for `removed`.
void breakFile(const fs::path& path, const std::string& file, Breakage how) {
    switch (how) {
        case Breakage::removed: break;
        case Breakage::garbage: std::ofstream(path, std::ios::binary) << garbage(file); break;
        case Breakage::fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
        case Breakage::folder: fs::create_directory(path); break;
        case Breakage::device: fs::create_symlink("/dev/null", path); break;
    }
}

// A scratch game folder whose data is the built game's, file by file, with
// `broken` (a data file, the font or "settings.dat") broken as `how` says;
// the working directory while it lives.
class BrokenGameDir {
public:
    BrokenGameDir(const std::string& broken, Breakage how) : previous(fs::current_path()) {
        char name[] = "/tmp/pentavale-broken-XXXXXX";
        dir = mkdtemp(name);
        const fs::path game(PV_GAME_DIR);
        for (const std::string& file : dataFiles()) {
            fs::create_directories(dir / fs::path(file).parent_path());
            if (file != broken) fs::create_symlink(game / file, dir / file);
        }
        breakFile(dir / broken, broken, how);
        fs::current_path(dir);
    }
    ~BrokenGameDir() {
        fs::current_path(previous);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    const fs::path& path() const { return dir; }

private:
    fs::path dir;
    fs::path previous;
};

// Lets a screen run a while, then presses SELECT every few frames: back to
// the title screen from every screen, then out of the game.
void leaveAfterAWhile(PadScript& script) {
    script.hold(5, 15, button::right);
    script.press(20, button::a);
    for (int frame = 40; frame < 400; frame += 3) script.press(frame, button::select);
}

struct BrokenCase {
    std::string file;
    bool garbage;
};

// The language of a worded picture's variant ("graphics/tarvenic.ja.png":
// "ja"); "" for every other file.
std::string variantLanguage(const std::string& file) {
    const size_t end = file.rfind(".png");
    const size_t dot = end == std::string::npos ? end : file.rfind('.', end - 1);
    if (dot == std::string::npos || file.find('/') > dot) return "";
    return file.substr(dot + 1, end - dot - 1);
}

std::vector<BrokenCase> brokenCases() {
    std::vector<BrokenCase> cases;
    for (const std::string& file : dataFiles()) {
        // The hand is loaded before main runs, no screen runs without the
        // font (see below), and the font's licence is for people to read.
        if (file == "graphics/hand.png" || file == "font.ttf" || file == "font-licence.txt") continue;
        // A variant removed is no fault: that language shows the English picture.
        if (variantLanguage(file).empty()) cases.push_back({file, false});
        cases.push_back({file, true});
    }
    return cases;
}

class BrokenData : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenData, TheGameRunsItsScreensAndNamesTheFileOnce) {
    const BrokenCase& c = GetParam();
    const std::vector<Visit> visits = visitsFor(c.file);
    // A catalog is read when its language is asked for (the list, for any).
    if (c.file.rfind("locale/", 0) == 0) {
        std::string asked;
        for (const std::string& file : dataFiles())
            if (file.size() > 3 && file.compare(file.size() - 3, 3, ".mo") == 0 && (asked.empty() || file == c.file))
                asked = fs::path(file).stem().string();
        setenv("LANGUAGE", asked.c_str(), 1);
    }
    ASSERT_FALSE(visits.empty()) << "no screen is known to use " << c.file;
    for (const Visit& visit : visits) {
        SCOPED_TRACE("started at gamestate " + std::to_string(visit.state) + ", level " +
                     std::to_string(visit.level));
        BrokenGameDir dir(c.file, c.garbage ? Breakage::garbage : Breakage::removed);
        PadScript script;
        leaveAfterAWhile(script);
        // A variant is loaded only in its language.
        const std::string language = variantLanguage(c.file);
        if (!language.empty()) setenv("LANGUAGE", language.c_str(), 1);
        setPictureLanguage(language.c_str());
        const ProgramRun run = runProgramFrom(visit.state, visit.level, script, 1000);
        setPictureLanguage("");
        if (!language.empty()) unsetenv("LANGUAGE");
        EXPECT_EQ(run.status, 0);
        EXPECT_LT(script.frames(), 1000) << "the game did not quit by its SELECT presses";
        EXPECT_GT(script.frames(), 1) << "no screen ran";
        EXPECT_EQ(run.errorLines(), 1u) << run.errors;
        EXPECT_NE(run.errors.find(c.file), std::string::npos) << run.errors;
        EXPECT_NE(run.log.find("Start Main Switch"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(EachFile, BrokenData, ::testing::ValuesIn(brokenCases()),
                         [](const auto& info) {
                             std::string n = info.param.file + (info.param.garbage ? "_garbage" : "_removed");
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// The hand's picture is loaded before main runs, so the real program is run:
// it starts, runs until asked to close (SDL turns SIGTERM into a quit), and
// ends through its normal shutdown.
TEST(BrokenData, TheHandPictureRemovedOrGarbage) {
    for (bool withGarbage : {false, true}) {
        SCOPED_TRACE(withGarbage ? "garbage" : "removed");
        BrokenGameDir dir("graphics/hand.png", withGarbage ? Breakage::garbage : Breakage::removed);
        // A copy: the program starts in the folder its executable is in.
        fs::copy_file(fs::path(PV_GAME_DIR) / "pentavale", dir.path() / "pentavale");
        const std::string errors = (dir.path() / "errors.txt").string();
        // SDL keeps a few allocations to the end; the test programs' leak
        // suppressions do not reach the game itself.
        const std::string command =
            "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
            "timeout --preserve-status -s TERM 2 ./pentavale >/dev/null 2>" + errors;
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        std::ifstream in(errors);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("graphics/hand.png"), std::string::npos) << lines[0];
    }
}

// Without a usable font no screen can run: the program says why and fails.
TEST(BrokenData, TheFontRemovedOrGarbage) {
    for (bool withGarbage : {false, true}) {
        SCOPED_TRACE(withGarbage ? "garbage" : "removed");
        BrokenGameDir dir("font.ttf", withGarbage ? Breakage::garbage : Breakage::removed);
        PadScript script;
        const ProgramRun run = runProgramFrom(intro, 0, script, 100);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errorLines(), 1u) << run.errors;
        EXPECT_NE(run.errors.find("font.ttf"), std::string::npos) << run.errors;
    }
}

// A FIFO, a folder or a device in the place of a file of each kind: the
// game never waits on it, names it once, and plays as with the file missing
// (the debug log the same); a settings file that is no file is kept as it
// is. The walk from room 1 reads the next room's file ahead, quietly.
struct NotAFileCase {
    const char* file;
    Visit visit;
};

const NotAFileCase kNotAFileCases[] = {
    {"levels/level5.lev", {game, 5}},         {"levels/level2.lev", {betweenStage, 1}},
    {"graphics/title.png", {titleScreen, 0}}, {"sounds/menu.wav", {titleScreen, 0}},
    {"music/title.ogg", {titleScreen, 0}},    {"font.ttf", {intro, 0}},
    {"settings.dat", {titleScreen, 0}},       {"hints.dat", {game, 36}},
};

ProgramRun runBroken(const NotAFileCase& c, Breakage how, fs::file_type* left = nullptr) {
    BrokenGameDir dir(c.file, how);
    PadScript script;
    leaveAfterAWhile(script);
    ProgramRun run = runProgramFrom(c.visit.state, c.visit.level, script, 1000);
    if (left) *left = fs::symlink_status(dir.path() / c.file).type();
    return run;
}

class NotAFile : public ::testing::TestWithParam<NotAFileCase> {};

TEST_P(NotAFile, IsNamedNotWaitedOnAndPlayedAsMissing) {
    const NotAFileCase& c = GetParam();
    const bool settings = std::string(c.file) == "settings.dat";
    const ProgramRun missing = runBroken(c, Breakage::removed);
    const struct {
        Breakage how;
        const char* cause;
        fs::file_type type;
    } standIns[] = {
        {Breakage::fifo, "a FIFO, not a regular file", fs::file_type::fifo},
        {Breakage::folder, "a folder, not a file", fs::file_type::directory},
        {Breakage::device, "a device, not a regular file", fs::file_type::symlink},
    };
    for (const auto& standIn : standIns) {
        SCOPED_TRACE(standIn.cause);
        fs::file_type left = fs::file_type::none;
        const ProgramRun run = runBroken(c, standIn.how, &left);
        EXPECT_EQ(run.status, missing.status);
        EXPECT_EQ(run.log, missing.log);
        if (settings) {
            EXPECT_EQ(missing.errorLines(), 0u) << missing.errors;
            EXPECT_EQ(run.errorLines(), 1u) << run.errors;
            EXPECT_EQ(left, standIn.type) << "the settings file is not written over";
        } else {
            EXPECT_EQ(run.errorLines(), missing.errorLines()) << run.errors;
        }
        if (run.errorLines() > 0) {
            EXPECT_NE(run.errors.find(c.file), std::string::npos) << run.errors;
            EXPECT_NE(run.errors.find(standIn.cause), std::string::npos) << run.errors;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, NotAFile, ::testing::ValuesIn(kNotAFileCases), [](const auto& info) {
    std::string n = info.param.file;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// A settings file cut at every byte: the game starts with the volume in
// 0..128 and writes the three lines whole at exit.
TEST(BrokenSettings, CutAtEveryByte) {
    for (const std::string& whole : {std::string("SoundOn=0\nMusicOn=1\nVolume=72\n"),
                                    std::string("SoundOn=1\r\n\r\nMusicOn=0\r\nVolume=99999999999\r\n")}) {
        for (size_t cut = 0; cut <= whole.size(); ++cut) {
            SCOPED_TRACE("cut after " + std::to_string(cut) + " bytes of " + whole);
            ScratchDir dir;
            dir.write("settings.dat", whole.substr(0, cut));
            int startVolume = -1;
            PadScript script;
            script.onFrame([&](int frame) {
                if (frame == 0) startVolume = volume;
            });
            script.press(0, {button::a, button::select});  // the intro drops the first
            const ProgramRun run = runProgramFrom(intro, 0, script, 100);
            EXPECT_EQ(run.status, 0);
            EXPECT_GE(startVolume, 0);
            EXPECT_LE(startVolume, 128);
            int sound = -1, music = -1, savedVolume = -1;
            char end = 0;
            const std::string saved = dir.read("settings.dat");
            ASSERT_EQ(std::sscanf(saved.c_str(), "SoundOn=%d\nMusicOn=%d\nVolume=%d%c", &sound, &music,
                                  &savedVolume, &end),
                      4)
                << saved;
            const std::string canonical = "SoundOn=" + std::to_string(sound) + "\nMusicOn=" +
                                          std::to_string(music) + "\nVolume=" +
                                          std::to_string(savedVolume) + "\n";
            EXPECT_EQ(saved, canonical);
            EXPECT_TRUE(sound == 0 || sound == 1) << saved;
            EXPECT_TRUE(music == 0 || music == 1) << saved;
            EXPECT_EQ(savedVolume, startVolume);
        }
    }
}

}  // namespace
