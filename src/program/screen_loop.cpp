// The program's life: start-up, the screen loop over `gamestate`, shutdown
// and the hand-back to the console's menu.
#include "program/screen_loop.h"

#include <cstdio>

#include "platform/platform.h"
#include "program/screens.h"
#include "puzzle/hints.h"
#include "puzzle/room_kinds.h"
#include "shell/globals.h"
#include "shell/lifecycle.h"
#include "shell/played_room.h"

namespace {

// On the road to a room its hints are got ready; where the road starts again
// they are let go. A made room is kept only on the screens it is played
// from (More Rooms, the room, its stage clear), and a room whose stage clear
// leads elsewhere than the story leads to no room.
void readyRoad(unsigned road) {
    if (!(road & chosenRoomKept)) playCampaign();
    if ((road & hintsAhead) && stageClearLeadsTo() == oldMan) prepareHints(currentLevel + 1);
    if (road & hintsLetGo) releaseHints();
}

void (*screenObserver)(int) = nullptr;

void screenLoop() {
    while (gamestate != quit) {
        const Screen* s = screenFor(gamestate, currentLevel);
        readyRoad(s ? s->road : roadNothing);
        if (screenObserver) screenObserver(gamestate);
        platformPlayingRoom(gamestate == game);
        std::printf("Start Main Switch\n");
        if (s) {
            if (s->logBefore) std::printf("%s", s->logBefore);
            s->run();
            if (s->logAfter) std::printf("%s", s->logAfter);
        } else {
            // A value no screen owns would turn the loop for ever: show the title.
            gamestate = titleScreen;
        }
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
