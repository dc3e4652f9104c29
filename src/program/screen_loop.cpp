// The program's life: start-up, the screen loop over `gamestate`, shutdown
// and the hand-back to the console's menu.
#include "program/screen_loop.h"

#include <cstdio>

#include "overworld/walks.h"
#include "platform/platform.h"
#include "puzzle/hints.h"
#include "puzzle/puzzle_screens.h"
#include "puzzle/room_kinds.h"
#include "screens/front_end.h"
#include "shell/globals.h"
#include "shell/lifecycle.h"
#include "shell/played_room.h"

namespace {

// On the road to a room its hints are got ready; off it they are let go.
// (A stage clear that leads elsewhere than the story leads to no room.)
void readyRoad(GameState state) {
    if ((state == stageClear && stageClearLeadsTo() == oldMan) || state == oldMan || state == betweenStage)
        prepareHints(currentLevel + 1);
    if (state == titleScreen) releaseHints();
    playedRoomGoesTo(state);
}

// Every value is named and none is left to a default, so the compiler's
// switch warning points at a screen missing here.
void runScreen(GameState state) {
    switch (state) {
    case titleScreen: titleMenuScreen(); return;
    case oldMan: oldManScreen(); return;
    case passwordEntry: passwordEntryScreen(); return;
    case options: optionsScreen(); return;
    case credits: creditsScreen(); return;
    case intro: introScreen(); return;
    case quit: return;
    case game:
        std::printf("Starting Game()\n");
        Game();
        return;
    case stageClear: stageClearScreen(); return;
    case betweenStage:
        if (currentLevel != 0)
            betweenStageScreen();
        else
            betweenStageLevel1Screen();
        std::printf("Return from Next stage Level 1 - 35\n");
        return;
    case stageSelect: stageSelectScreen(); return;
    case controls: controlsScreen(); return;
    case moreRooms: moreRoomsScreen(); return;
    case statistics: statisticsScreen(); return;
    }
    // A value no screen owns would turn the loop for ever: show the title.
    gamestate = titleScreen;
}

void (*screenObserver)(int) = nullptr;

void screenLoop() {
    while (gamestate != quit) {
        readyRoad(gamestate);
        if (screenObserver) screenObserver(gamestate);
        platformPlayingRoom(gamestate == game);
        std::printf("Start Main Switch\n");
        runScreen(gamestate);
        std::printf("Main Switch ended\n");
    }
}

}  // namespace

void setScreenObserver(void (*observer)(int)) { screenObserver = observer; }

int runGame() {
    playCampaign();  // a run starts in the rooms of the level files
    const Started started = startUp();
    if (started == Started::ready) screenLoop();
    releaseHints();
    shutDown();
    // A game that could not start (no SDL, no screen, no font) tells the
    // caller so.
    return handBack(started == Started::ready ? 0 : 1);
}
