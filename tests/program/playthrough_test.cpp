// The whole game played through the real screen loop with the real data
// folder: a scripted player who looks at the screen it is on and presses
// what a player would, and the bot clearing every room through the controls.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "harness.h"
#include "overworld/gifts.h"
#include "puzzle/board.h"
#include "planner.h"
#include "platform/platform.h"
#include "puzzle/board_draw.h"
#include "puzzle/hand.h"
#include "room_targets.h"
#include "screens/story.h"
#include "shell/assets.h"
#include "program/screen_loop.h"
#include "run_program.h"
#include "shell/globals.h"
#include "shell/passwords.h"
#include "shell/progress_file.h"
#include "shell/prompts.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStoryLevels[] = {0, 11, 12, kRoomCount - 1, kRoomCount};

// Effects started by playSound, in order, with the level they came in.
std::vector<std::pair<int, std::string>>& effects() {
    static std::vector<std::pair<int, std::string>> heard;
    return heard;
}

void recordEffect(const char* kind, int slot) {
    if (std::string(kind) == "sound") effects().push_back({currentLevel, soundName(slot)});
}

// The screen's pixel at (x, y), as the 16-bit screen stores it.
Uint32 screenPixel(int x, int y) {
    SDL_LockSurface(screen);
    const Uint16 raw = static_cast<Uint16*>(screen->pixels)[y * screen->pitch / 2 + x];
    SDL_UnlockSurface(screen);
    return raw;
}

// Whether every lit pixel of `text` (rendered in the game's font) shows on
// screen in the text's colour, centred across the screen with its top at y.
bool shownCentred(SDL_Surface* text, SDL_Color colour, int y) {
    const int x = 160 - text->w / 2;
    const Uint32 want = SDL_MapRGB(screen->format, colour.r, colour.g, colour.b);
    bool all = true;
    int lit = 0;
    SDL_LockSurface(text);
    for (int j = 0; j < text->h && all; ++j)
        for (int i = 0; i < text->w && all; ++i)
            if (static_cast<Uint8*>(text->pixels)[j * text->pitch + i]) {
                ++lit;
                const int sx = x + i, sy = y + j;
                all = sx >= 0 && sy >= 0 && sx < screen->w && sy < screen->h && screenPixel(sx, sy) == want;
            }
    SDL_UnlockSurface(text);
    return all && lit > 0;
}

// The player. After every frame it looks at the screen that runs (and how
// long it has run) and scripts the pad for the frames to come.
class ScriptedPlayer {
public:
    // What to do on the title screen, the first time and after that.
    enum class Title { continueGame, newGame, password, quit };

    ScriptedPlayer(PadScript& script, std::vector<Title> titleVisits, std::string password = "")
        : script(script), titleVisits(std::move(titleVisits)), password(std::move(password)) {
        script.onFrame([this](int frame) { afterFrame(frame); });
    }
    ~ScriptedPlayer() {
        for (SDL_Surface* p : passwordPictures) SDL_FreeSurface(p);
    }
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    std::vector<int> roomsCleared;         // in the order they were cleared
    std::map<int, int> storyPages;         // level -> A presses its story took to the end
    std::map<int, std::string> passwordShown;  // walk after level n -> the password read off the screen
    std::vector<std::string> failures;     // what went wrong on the way
    int firstRoomEntered = 0;              // the room the first Game screen loaded
    bool stopAtFirstRoom = false;          // leave from the first room instead of playing it
    int quitAfterRooms = 0;                // back to the title from this room's stage clear

private:
    void afterFrame(int frame) {
        const int state = gamestate;
        if (state != lastState) {
            lastState = state;
            sinceChange = 0;
        } else {
            ++sinceChange;
        }
        const int next = frame + 1;
        switch (state) {
        case intro:
            if (sinceChange % 3 == 2) script.press(next, button::a);
            break;
        case titleScreen: onTitle(next); break;
        case oldMan:
            if (sinceChange % 6 == 5) {
                script.press(next, button::a);
                ++storyPages[currentLevel];
            }
            break;
        case passwordEntry: onPasswordEntry(next); break;
        case stageSelect: onRoomSelect(next); break;
        case betweenStage: onWalk(next); break;
        case game: onRoom(frame); break;
        case stageClear:
            if (sinceChange % 5 == 4)
                script.press(next, quitAfterRooms && int(roomsCleared.size()) >= quitAfterRooms ? button::select : button::a);
            break;
        case credits:
            if (sinceChange % 5 == 4) script.press(next, button::a);
            break;
        default: break;
        }
    }

    void onTitle(int next) {
        if (sinceChange == 0) ++titleVisit;
        if (sinceChange != 4) return;
        const Title what = titleVisit - 1 < int(titleVisits.size()) ? titleVisits[titleVisit - 1] : Title::quit;
        // With progress kept, Continue comes first.
        const int downs = (progressAny(progress) ? 1 : 0) + (what == Title::password ? 1 : 0);
        if (what == Title::continueGame || what == Title::newGame || what == Title::password) {
            for (int i = 0; i < (what == Title::continueGame ? 0 : downs); ++i) script.press(next, button::down);
            script.press(next, button::a);
        }
        if (what == Title::quit) script.press(next, button::select);
    }

    // Moves the letter marker from letter to letter of the grid (seven a row)
    // and types each, one press a frame.
    void onPasswordEntry(int next) {
        if (sinceChange != 4) return;
        int row = 0, column = 0, f = next;
        for (char c : password) {
            const int at = c - 'A';
            for (; row < at / 7; ++row) script.press(f++, button::down);
            for (; row > at / 7; --row) script.press(f++, button::up);
            for (; column < at % 7; ++column) script.press(f++, button::right);
            for (; column > at % 7; --column) script.press(f++, button::left);
            script.press(f++, button::a);
        }
    }

    // Room 36 is the last of three columns and twelve rows.
    void onRoomSelect(int next) {
        if (sinceChange != 4) return;
        int f = next;
        for (int i = 0; i < 2; ++i) script.press(f++, button::right);
        for (int i = 0; i < 11; ++i) script.press(f++, button::down);
        script.press(f++, button::a);
    }

    // Walks right; once past the building behind, keeps pressing A, which
    // enters the building ahead when the character stands before it. The
    // room's clock is cleared meanwhile, so the next room's start shows.
    void onWalk(int next) {
        if (sinceChange == 0) walkAfter = currentLevel;  // entering the building raises it
        startTime = 0;
        script.hold(next, next, button::right);
        if (sinceChange >= 6 && sinceChange % 4 == 0) script.press(next, button::a);
        if (walkAfter > 0 && !passwordShown.count(walkAfter)) readPassword();
    }

    // The walk shows its password in the sky, labelled and centred, once
    // the spaceship has uncovered it: which one of the table is it?
    void readPassword() {
        const SDL_Color ink = {25, 50, 50, 0};
        if (passwordPictures.empty() && font)
            for (int n = 0; n < kPasswordCount; ++n)
                passwordPictures.push_back(TTF_RenderText_Solid(font, passwordLabel(passwords[n]).c_str(), ink));
        for (int n = 0; n < int(passwordPictures.size()); ++n)
            if (passwordPictures[n] && shownCentred(passwordPictures[n], ink, 25)) passwordShown[walkAfter] = passwords[n];
    }

    // On a room's first frame (its clock has started) the bot plans it on
    // the loaded board, and its plan becomes the pad for the frames after.
    void onRoom(int frame) {
        if (startTime == 0 || plannedRoom == currentLevel) return;
        plannedRoom = currentLevel;
        if (!firstRoomEntered) firstRoomEntered = currentLevel;
        if (stopAtFirstRoom) {
            script.press(frame + 1, button::select);
            return;
        }
        bot::Targets targets;
        bot::Plan plan;
        std::string error;
        // The hand may have taken a step in the first frame, under a button
        // still held from the walk.
        if (!bot::solveRoom(puzzleBoard, currentLevel, &targets, &error) ||
            !bot::planRoom(puzzleBoard, currentLevel, targets, &plan, &error, hand.getX(), hand.getY())) {
            failures.push_back("room " + std::to_string(currentLevel) + ": " + error);
            script.press(frame + 1, button::select);
            return;
        }
        for (int f = 1; f < int(plan.size()); ++f) {
            for (int b : plan[f].presses) script.press(frame + f, b);
            for (int b : plan[f].held) script.hold(frame + f, frame + f, b);
        }
        roomsCleared.push_back(currentLevel);
    }

    PadScript& script;
    std::vector<Title> titleVisits;
    std::string password;
    int lastState = -1;
    int sinceChange = 0;
    int titleVisit = 0;
    int plannedRoom = -1;
    int walkAfter = 0;  // the room the walk comes from
    std::vector<SDL_Surface*> passwordPictures;
};

// Runs the program from the intro until it quits (or `maxFrames` frames).
std::string runProgram(PadScript& script, int maxFrames) {
    const ProgramRun run = runProgramFrom(intro, 0, script, maxFrames);
    EXPECT_EQ(run.status, 0);
    return run.log;
}

// The debug log of the whole road, line by line.
std::vector<std::string> expectedRoad() {
    std::vector<std::string> road = {"SDL Succesfully initialized", "Succesfully Set 320x240x32",
                                     "Audio Succesfully initialised!", "Succesfully initialized TTF",
                                     "Succesfully Loaded font"};
    auto screen = [&](std::vector<std::string> own) {
        road.push_back("Start Main Switch");
        road.insert(road.end(), own.begin(), own.end());
        road.push_back("Main Switch ended");
    };
    screen({});  // intro
    screen({});  // title
    screen({});  // the opening story
    screen({"Entered buildingReturn from Next stage Level 1 - 35"});
    for (int room = 1; room <= kRoomCount; ++room) {
        screen({"Starting Game()", "Game Started", "Game Started 2", "Game Started 3", "Game Started 4",
                "Game Started 5", "Game Started 6",
                "File load Success:./levels/level" + std::to_string(room) + ".lev", "Game Ended"});
        screen({});  // stage clear
        screen({});  // the story screen, with or without a story
        if (room == kRoomCount) break;
        std::vector<std::string> walk;
        if (giftBlock(room)) walk.push_back("Sound Played");
        walk.push_back("Entered buildingNext Stage level 1 - 35 Ended");
        walk.push_back("Return from Next stage Level 1 - 35");
        screen(walk);
    }
    screen({});  // credits
    screen({});  // title, where the player quits
    return road;
}

class PlaythroughTest : public ::testing::Test {
protected:
    void SetUp() override {
        effects().clear();
        setAudioObserver(recordEffect);
    }
    void TearDown() override { setAudioObserver(nullptr); }
};

TEST_F(PlaythroughTest, FromTheIntroThroughAllRoomsToTheCreditsAndQuit) {
    if (!fs::is_directory("levels")) GTEST_SKIP() << "no levels/ in the game folder yet (target game_levels)";
    ScratchDir dir;
    PadScript script;
    ScriptedPlayer player(script, {ScriptedPlayer::Title::newGame, ScriptedPlayer::Title::quit});
    const std::string log = runProgram(script, 60000);

    EXPECT_EQ(player.failures, std::vector<std::string>{});
    std::vector<int> allRooms;
    for (int room = 1; room <= kRoomCount; ++room) allRooms.push_back(room);
    EXPECT_EQ(player.roomsCleared, allRooms);
    EXPECT_EQ(lines(log), expectedRoad());
    EXPECT_EQ(gamestate, quit);
    EXPECT_EQ(dir.read("settings.dat"), "SoundOn=1\nMusicOn=1\nVolume=128\n");

    // Every story was read page by page; the walks built their bridges, and
    // the fairy came after the gift rooms only.
    for (int level : kStoryLevels) {
        StoryReader story(storyTexts[storyForRoom(level)]);
        EXPECT_EQ(player.storyPages[level], story.pageCount()) << "A presses through the story at level " << level;
    }
    std::map<int, int> bridges, fairies;
    for (const auto& [level, effect] : effects()) {
        bridges[level] += effect == "bridge";
        fairies[level] += effect == "elf";
    }
    for (int room = 1; room < kRoomCount; ++room) {
        EXPECT_EQ(bridges[room], 1) << "the walk after room " << room;
        EXPECT_EQ(fairies[room], giftBlock(room) ? 1 : 0) << "the walk after room " << room;
    }
    for (int room = 1; room < kRoomCount; ++room)
        EXPECT_EQ(player.passwordShown[room], passwords[room]) << "the password shown after room " << room;
    EXPECT_EQ(std::count_if(effects().begin(), effects().end(), [](const auto& e) { return e.second == "error"; }), 0)
        << "a turn or a drop was refused";

    // The password shown after room 20 resumes the game there: the walk
    // leads into room 21.
    ASSERT_EQ(player.passwordShown.count(20), 1u) << "no password was read off the walk after room 20";
    PadScript again;
    ScriptedPlayer resuming(again, {ScriptedPlayer::Title::password}, player.passwordShown[20]);
    resuming.stopAtFirstRoom = true;
    const std::string resumed = runProgram(again, 3000);
    EXPECT_EQ(resuming.firstRoomEntered, 21);
    EXPECT_NE(resumed.find("Getlevel : 20\n"), std::string::npos);
    EXPECT_NE(resumed.find("File load Success:./levels/level21.lev\n"), std::string::npos);
}

// The level-select password opens room select; Room 36 leads, through the
// story and the walk after room 35, into room 36.
TEST_F(PlaythroughTest, LevelSelectPasswordAndRoom36LeadIntoRoom36) {
    if (!fs::is_directory("levels")) GTEST_SKIP() << "no levels/ in the game folder yet (target game_levels)";
    ScratchDir dir;
    PadScript script;
    ScriptedPlayer player(script, {ScriptedPlayer::Title::password}, "KIWI");
    player.stopAtFirstRoom = true;
    const std::string log = runProgram(script, 3000);
    EXPECT_EQ(player.firstRoomEntered, 36);
    EXPECT_EQ(player.storyPages[35], StoryReader(storyTexts[storyForRoom(35)]).pageCount());
    EXPECT_NE(log.find("Getlevel : 0\ngamestate = stageSelect\n"), std::string::npos);
    EXPECT_NE(log.find("File load Success:./levels/level36.lev\n"), std::string::npos);
}

// Rooms 1 and 2 cleared, the game left and started again: Continue, the
// first entry now, walks on into room 3.
TEST_F(PlaythroughTest, ProgressKeptBetweenRunsContinuesIntoTheNextRoom) {
    if (!fs::is_directory("levels")) GTEST_SKIP() << "no levels/ in the game folder yet (target game_levels)";
    ScratchDir dir;
    PadScript script;
    ScriptedPlayer player(script, {ScriptedPlayer::Title::newGame, ScriptedPlayer::Title::quit});
    player.quitAfterRooms = 2;
    const ProgramRun first = runProgramFrom(intro, 0, script, 6000);
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.errors, "");
    EXPECT_EQ(player.failures, std::vector<std::string>{});
    EXPECT_EQ(player.roomsCleared, (std::vector<int>{1, 2}));
    const std::string kept = dir.read("progress.dat");
    EXPECT_EQ(kept.rfind("Pentavale progress\nFurthest=2\nBest1=", 0), 0u) << kept;
    EXPECT_NE(kept.find("\nBest2="), std::string::npos) << kept;
    EXPECT_EQ(kept.find("\nBest3="), std::string::npos) << kept;

    PadScript again;
    ScriptedPlayer resuming(again, {ScriptedPlayer::Title::continueGame});
    resuming.stopAtFirstRoom = true;
    const ProgramRun second = runProgramFrom(intro, 0, again, 3000);
    EXPECT_EQ(second.errors, "");
    EXPECT_EQ(resuming.firstRoomEntered, 3);
    EXPECT_EQ(second.log.find("Getlevel"), std::string::npos) << "no password was typed";
    EXPECT_NE(second.log.find("File load Success:./levels/level3.lev\n"), std::string::npos);
    EXPECT_EQ(dir.read("progress.dat"), kept) << "nothing cleared, nothing changed";
}

}  // namespace
