// pentavale_screenshots: runs every screen headless with a scripted pad and
// saves the frames worth showing as BMP files, for the README's pictures.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "harness.h"
#include "planner.h"
#include "program/screens.h"
#include "puzzle/board.h"
#include "puzzle/board_draw.h"
#include "puzzle/level.h"
#include "room_plan.h"
#include "rules/room_count.h"
#include "shell/globals.h"
#include "shell/progress_file.h"
#include "shell/played_room.h"

namespace fs = std::filesystem;

namespace {

std::string outDir;
int failures = 0;

void fail(const std::string& what) {
    std::fprintf(stderr, "pentavale_screenshots: %s\n", what.c_str());
    failures++;
}

void save(const Harness& h, const std::string& name) {
    const std::string path = outDir + "/" + name + ".bmp";
    if (!h.saveBmp(path)) fail("cannot write " + path + ": " + SDL_GetError());
}

// Presses `buttons` one a frame from frame `first` on.
void pressInTurn(Harness& h, int first, std::initializer_list<int> buttons) {
    for (int b : buttons) h.press(first++, b);
}

std::set<const Screen*> shot;  // the screens with a picture

// The screen of that name in the table of screens; the tool ends without it.
const Screen& screenOf(const char* name) {
    const Screen* s = screenNamed(name);
    if (!s) {
        std::fprintf(stderr, "pentavale_screenshots: no screen \"%s\"\n", name);
        std::exit(1);
    }
    shot.insert(s);
    return *s;
}

// Runs `screen` for as long as `h` is scripted, with its `gamestate`.
int run(Harness& h, const Screen& screen, int maxFrames) { return h.run(screen.run, screen.state, maxFrames); }

// Runs the screen named `name` and saves the frames named in `shots` (frame
// number to file name); `script` sets up the pad first.
void shoot(const char* name, const std::map<int, std::string>& shots,
           const std::function<void(Harness&)>& script = nullptr) {
    const Screen& screen = screenOf(name);
    Harness h;
    if (script) script(h);
    h.onFrame([&](int frame) {
        auto shot = shots.find(frame);
        if (shot != shots.end()) save(h, shot->second);
    });
    const int last = shots.rbegin()->first;
    if (run(h, screen, last + 1) <= last)
        fail(shots.rbegin()->second + ": the screen left after " + std::to_string(h.frames()) + " frames");
}

// A screen given no picture of its own above: its second frame, in room 1
// where it shows a room, named after it.
void shootTheRest() {
    for (const Screen& s : kScreens) {
        if (shot.count(&s)) continue;
        std::string file = s.name;
        std::replace(file.begin(), file.end(), '_', '-');
        currentLevel = (s.road & aRoom) ? 1 : 0;
        shoot(s.name, {{2, file}});
    }
}

// A player back for more: rooms 1 to 11 cleared, with their best times,
// and room 12 reached. The harness starts each screen with no progress.
void returningPlayer(Harness&) {
    progress = Progress();
    for (int room = 1; room <= 11; ++room) progressCleared(progress, room, 40 + 13 * room);
    progressPassword(progress, 12);
}

void frontEnd() {
    // The first logo once it is in; the other two phases half way through
    // their wipe, the old picture still in the middle.
    shoot("intro", {{16, "intro-1"}, {21, "intro-2"}, {30, "intro-3"}});
    shoot("title", {{2, "title"}});
    shoot("title", {{2, "title-continue"}}, returningPlayer);
    currentLevel = 0;  // the opening story, its first page typed out
    shoot("story", {{240, "story"}});
    shoot("password", {{20, "password"}}, [](Harness& h) {
        using namespace button;
        pressInTurn(h, 1, {down, down, right, a, up, up, right, right, right, a,  // P, E
                           down, right, right, a, down, left});                   // N, on to T
    });
    shoot("options", {{2, "options"}});
    // On a phone the volume's help names the on-screen pad's arrows, below
    // the vibration's switch.
    platformSetLastInput(InputKind::touch);
    platformPretendVibration(true);
    shoot("options", {{2, "options-touch"}});
    platformPretendVibration(false);
    shoot("options", {{2, "options-touch-still"}});  // a touch screen that cannot buzz
    platformSetLastInput(InputKind::keyboard);
    shoot("room_select", {{8, "room-select"}}, [](Harness& h) {
        using namespace button;
        returningPlayer(h);
        pressInTurn(h, 1, {right, down, down, down});  // Room 11
    });
    shoot("credits", {{270, "credits"}});
    // The Controls card for the keyboard (both pages), a PlayStation pad and a finger.
    shoot("controls", {{1, "controls"}});
    shoot("controls", {{3, "controls-more"}}, [](Harness& h) { h.press(1, button::right); });
    platformSetLastInput(InputKind::playStationPad);
    shoot("controls", {{1, "controls-pad"}});
    platformSetLastInput(InputKind::touch);
    shoot("controls", {{1, "controls-touch"}});
    platformSetLastInput(InputKind::keyboard);
}

void walks() {
    currentLevel = 0;  // a few steps towards the building of room 1
    shoot("first_walk", {{9, "first-walk"}},
          [](Harness& h) { h.hold(1, 12, button::right); });
    // After room 1: stop short of the fairy once the bridge stands, and wait
    // for the spaceship to uncover the password.
    currentLevel = 1;
    shoot("walk", {{80, "walk"}},
          [](Harness& h) { h.hold(1, 36, button::right); });
    // Walk on into the fairy: her gift falls onto the character.
    shoot("walk", {{72, "walk-gift"}},
          [](Harness& h) { h.hold(1, 45, button::right); });
    // Room 18 chosen on room select: the walk from room 17 at its start.
    currentLevel = 17;
    shoot("walk", {{2, "walk-start"}});
}

// The play screen, cleared by the bot's input. The shown frame, a block
// held on its way, is followed by a few frames without input so that it can
// be saved once the clock shows the same time on every run.
bool playRoom(int room, const RoomPlay& play) {
    const time_t shownTime = 83;
    const int idle = 3;
    Harness h;
    for (int f = 0; f < int(play.plan.size()); f++) {
        const int frame = f <= play.shownFrame ? f : f + idle;
        for (int b : play.plan[f].presses) h.press(frame, b);
        for (int b : play.plan[f].held) h.hold(frame, frame, b);
    }
    bool saved = false;
    h.onFrame([&](int frame) {
        // The frame just drawn shows currentTime - startTime.
        if (!saved && frame >= play.shownFrame && frame <= play.shownFrame + idle &&
            currentTime - startTime == shownTime) {
            save(h, "room");
            saved = true;
        }
        startTime = time(nullptr) - shownTime;
    });
    currentLevel = room;
    run(h, screenOf("play"), int(play.plan.size()) + idle + 10);
    if (!saved) fail("room: no steady frame to save");
    if (h.stateAfter() != stageClear) {
        fail("room " + std::to_string(room) + ": the bot's input did not clear it");
        return false;
    }
    return true;
}

// The room part way through, after the bot's second drop: L and R pressed
// together mark the place of one more block and show the ways left.
void hintInRoom(int room, const RoomPlay& play) {
    bot::PlaySim sim(puzzleBoard, room);
    int drops = 0, last = -1;
    for (int f = 0; f < int(play.plan.size()) && last < 0; f++) {
        const bool held = sim.board().holding;
        sim.step(play.plan[f]);
        if (held && !sim.board().holding && ++drops == 2) last = f;
    }
    if (last < 0) {
        fail("room-hint: the plan has no second drop");
        return;
    }
    Harness h;
    for (int f = 0; f <= last; f++) {
        for (int b : play.plan[f].presses) h.press(f, b);
        for (int b : play.plan[f].held) h.hold(f, f, b);
    }
    const int asked = last + 2;
    h.press(asked, {button::l, button::r});
    h.onFrame([&](int frame) {
        if (frame == asked + 1) save(h, "room-hint");
        startTime = time(nullptr) - 131;
    });
    currentLevel = room;
    run(h, screenOf("play"), asked + 2);
}

// Room 1 of a new game with its prompt, a block picked up and carried a
// little: the prompt names the buttons for a held block.
void firstRoom() {
    currentLevel = 1;
    shoot("play", {{1, "first-room"}, {14, "first-room-held"}}, [](Harness& h) {
        h.onFrame([](int) { startTime = time(nullptr) - 4; });
        using namespace button;
        pressInTurn(h, 2, {up, up, up, up, up, up, left, a, down, down, down});
    });
}

// The room as the play screen left it, with a time of its own, better than
// the room's best before.
void stageClearRoom(int room) {
    startTime = 1000;
    currentTime = 1000 + 157;
    shoot("stage_clear", {{1, "stage-clear"}}, [room](Harness& h) {
        returningPlayer(h);
        progressCleared(progress, room, 203);
    });
}

// A player of the rooms of the day: today's cleared with two hints, a run
// of days before it, one past day's room and a few new ones cleared.
void dailyPlayer(Harness& h) {
    returningPlayer(h);
    const long today = long(dayOfTime(int64_t(time(nullptr))));
    progressCodeCleared(progress, dayCode(int64_t(today) * 86400), 192, 2);
    progressCodeCleared(progress, dayCode(int64_t(today - 2) * 86400), 250, 0);
    for (long day = today - 4; day <= today; ++day) progressDayCleared(progress, day);
    for (long day = today - 20; day < today - 12; ++day) progressDayCleared(progress, day);
    progressCodeCleared(progress, "BLOCKS", 95, 0);
}

// More Rooms with its day's result, the past days, the statistics, and a
// room made from a code in play, its code in the HUD.
void moreRoomsScreens() {
    shoot("more_rooms", {{2, "more-rooms"}}, dailyPlayer);
    shoot("more_rooms", {{6, "past-days"}}, [](Harness& h) {
        dailyPlayer(h);
        h.press(1, {button::down, button::down, button::down, button::down, button::down, button::a});
        h.press(3, {button::down, button::down});
    });
    shoot("statistics", {{2, "statistics"}}, dailyPlayer);
    playRoom(madeRoom(makeRoom("BLOCKS")));
    Harness h;
    h.onFrame([&](int frame) {
        if (frame == 2) save(h, "made-room");
        startTime = time(nullptr) - 42;
    });
    run(h, screenOf("play"), 3);
    playCampaign();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr,
                     "usage: pentavale_screenshots OUT_DIR [ROOM]\n"
                     "  run from the game folder; writes one BMP per screenshot into OUT_DIR\n"
                     "  ROOM: the room shown in play and cleared (default 12)\n");
        return 2;
    }
    outDir = fs::absolute(argv[1]).string();
    int room = argc > 2 ? std::atoi(argv[2]) : 12;
    if (room < 1 || room > kRoomCount) {
        std::fprintf(stderr, "pentavale_screenshots: room %s: not 1 to %d\n", argv[2], kRoomCount);
        return 2;
    }
    std::error_code ignored;  // a folder that cannot be made shows when saving
    fs::create_directories(outDir, ignored);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    // Everything runs in a scratch folder, so the options screen's settings
    // file never lands in the game folder.
    const std::string levelFile = "levels/level" + std::to_string(room) + ".lev";
    const bool haveRoom = fs::exists(fs::path(PV_GAME_DIR) / levelFile);
    std::unique_ptr<ScratchDir> dir =
        haveRoom ? std::make_unique<ScratchDir>() : std::make_unique<ScratchDir>(std::initializer_list<const char*>{"levels"});
    if (!haveRoom) {
        std::fprintf(stderr, "pentavale_screenshots: no %s in the game folder; showing a stand-in room 1\n",
                     levelFile.c_str());
        room = 1;
        fs::create_directory(fs::path(dir->path()) / "levels");
        dir->write("levels/level1.lev", standInRoom());
    }

    frontEnd();
    walks();
    firstRoom();
    moreRoomsScreens();

    RoomPlay play;
    std::string error;
    currentLevel = room;
    {
        LogCapture quiet;  // the loader's log lines
        loadLevel();
    }
    if (planRoomPlay(room, play, error)) {
        hintInRoom(room, play);
        if (playRoom(room, play)) stageClearRoom(room);
    } else {
        fail("room " + std::to_string(room) + ": " + error);
    }
    shootTheRest();
    return failures ? 1 : 0;
}
