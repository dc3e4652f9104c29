// The table of screens: for each value of `gamestate` the screen the loop
// runs, its name in logs and tests, what it needs of the road to the rooms
// and where it may lead. A new screen is its file, its value of `gamestate`
// and its row here.
#pragma once

#include <initializer_list>

#include "overworld/walks.h"
#include "puzzle/puzzle_screens.h"
#include "screens/front_end.h"
#include "shell/globals.h"

// What a screen needs of the road, got ready by the screen loop before it
// runs; a mask of these.
enum RoadNeeds : unsigned {
    roadNothing = 0,
    // A room to show: currentLevel 1 to 36 (or a made room).
    aRoom = 1u << 0,
    // Run for its value only while currentLevel is 0, before the first room.
    beforeTheRooms = 1u << 1,
    // The next room's hints got ready on the way there (none after a made room).
    hintsAhead = 1u << 2,
    // The road starts again here: every room's hints let go.
    hintsLetGo = 1u << 3,
    // A room chosen off the campaign (a made room) stays the one played;
    // every other screen goes back to the campaign.
    chosenRoomKept = 1u << 4,
};

// The values of `gamestate` as a mask, for a screen's ways on.
constexpr unsigned statesMask(std::initializer_list<GameState> states) {
    unsigned mask = 0;
    for (GameState s : states) mask |= 1u << s;
    return mask;
}
static_assert(gameStateCount <= 32, "every value fits a mask");

struct Screen {
    GameState state;
    void (*run)();
    const char* name;        // in logs and tests: lower case and underscores
    unsigned road;           // RoadNeeds
    // statesMask of the values it may set on leaving (besides quit on closing
    // the window, and More Rooms on a link the open page followed).
    unsigned leadsTo;
    const char* logBefore;   // debug log lines around the screen, or null
    const char* logAfter;
};

namespace screen_log {
inline constexpr char startingGame[] = "Starting Game()\n";
inline constexpr char walkEnded[] = "Return from Next stage Level 1 - 35\n";
}  // namespace screen_log

// Every screen. The loop runs the first row of the value that fits: a row
// before the rooms only while currentLevel is 0.
inline constexpr Screen kScreens[] = {
    // Continue goes into the room in progress, or to room select once the
    // last room is cleared.
    {titleScreen, titleMenuScreen, "title", hintsLetGo,
     statesMask({oldMan, passwordEntry, options, credits, controls, moreRooms, stageSelect, game, quit}), nullptr,
     nullptr},
    {oldMan, oldManScreen, "story", hintsAhead, statesMask({betweenStage, credits, titleScreen}), nullptr, nullptr},
    {passwordEntry, passwordEntryScreen, "password", roadNothing, statesMask({stageSelect, oldMan, titleScreen}),
     nullptr, nullptr},
    {options, optionsScreen, "options", roadNothing, statesMask({titleScreen}), nullptr, nullptr},
    {credits, creditsScreen, "credits", roadNothing, statesMask({titleScreen}), nullptr, nullptr},
    {intro, introScreen, "intro", roadNothing, statesMask({titleScreen, quit}), nullptr, nullptr},
    {game, Game, "play", aRoom | chosenRoomKept, statesMask({stageClear, titleScreen}), screen_log::startingGame,
     nullptr},
    // A made room's stage clear goes back to More Rooms.
    {stageClear, stageClearScreen, "stage_clear", aRoom | hintsAhead | chosenRoomKept,
     statesMask({oldMan, moreRooms, titleScreen}), nullptr, nullptr},
    {betweenStage, betweenStageLevel1Screen, "first_walk", beforeTheRooms | hintsAhead,
     statesMask({game, titleScreen}), nullptr, screen_log::walkEnded},
    {betweenStage, betweenStageScreen, "walk", aRoom | hintsAhead, statesMask({game, titleScreen}), nullptr,
     screen_log::walkEnded},
    {stageSelect, stageSelectScreen, "room_select", roadNothing, statesMask({oldMan, titleScreen}), nullptr,
     nullptr},
    {controls, controlsScreen, "controls", roadNothing, statesMask({titleScreen}), nullptr, nullptr},
    {moreRooms, moreRoomsScreen, "more_rooms", chosenRoomKept, statesMask({game, statistics, titleScreen}), nullptr,
     nullptr},
    {statistics, statisticsScreen, "statistics", roadNothing, statesMask({moreRooms, titleScreen}), nullptr, nullptr},
};

// Every value but quit has a screen, and one that runs before the rooms has
// another for the rooms after.
constexpr bool everyValueHasAScreen() {
    for (int state = 0; state < gameStateCount; ++state) {
        bool any = false, later = false;
        for (const Screen& s : kScreens) {
            if (s.state != state) continue;
            any = true;
            later = later || !(s.road & beforeTheRooms);
        }
        if (state != quit && !(any && later)) return false;
    }
    return true;
}
static_assert(everyValueHasAScreen(), "a value of gamestate without its row in kScreens");

// The screen the loop runs for `state` with currentLevel at `level`; null
// for quit and for a value no screen owns.
const Screen* screenFor(int state, int level);
// The screen of that name; null for none.
const Screen* screenNamed(const char* name);
