// The stage clear screen: the solved room, frozen, under the stage clear frame.
#include "puzzle/board_draw.h"
#include "shell/made_room.h"
#include "puzzle/puzzle_screens.h"
#include "shell/assets.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"

namespace {

// Stops the last drop's sounds and the room's music on the way out.
void leaveTo(GameState state) {
    Mix_HaltChannel(0);
    Mix_HaltChannel(1);
    Mix_HaltMusic();
    gamestate = state;
}

void handleButton(int pressed, bool& frameShown) {
    switch (pressed) {
    case button::start:
    case button::a:
    case button::y:
        leaveTo(playedCode() ? moreRooms : oldMan);  // a made room goes back to More Rooms
        break;
    case button::select:
        leaveTo(titleScreen);
        break;
    case button::l:
    case button::r:
    case button::b:
    case button::x:
        frameShown = !frameShown;
        break;
    }
}

}  // namespace

void stageClearScreen() {
    dropLeftoverPress();  // the press that solved the room
    bool frameShown = true;

    runFrames(stageClear, {[&](int pressed) { handleButton(pressed, frameShown); },
                           [&] {
                               blitAt(images.roomBackground, 0, 0, screen);
                               drawHud();
                               drawBoard();
                               if (frameShown) blitAt(images.stageClearKader, 36, 109, screen);
                           }});
}
