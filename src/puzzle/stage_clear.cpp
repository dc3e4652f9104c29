// The stage clear screen: the solved room, frozen, under the stage clear frame.
#include "puzzle/board_draw.h"
#include "puzzle/puzzle_screens.h"
#include "shell/assets.h"
#include "shell/globals.h"

namespace {

// Stops the last drop's sounds and the room's music on the way out.
void leaveTo(int state) {
    Mix_HaltChannel(0);
    Mix_HaltChannel(1);
    Mix_HaltMusic();
    gamestate = state;
}

}  // namespace

void stageClearScreen() {
    SDL_Event event;
    platformPollEvent(&event);  // the press that solved the room
    if (gamestate != stageClear) return;
    bool frameShown = true;

    while (gamestate == stageClear) {
        while (platformPollEvent(&event)) {
            if (event.type != SDL_JOYBUTTONDOWN) continue;
            switch (event.jbutton.button) {
            case button::start:
            case button::a:
            case button::y:
                leaveTo(oldMan);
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
            case button::volUp:
                volumeUp();
                break;
            case button::volDown:
                volumeDown();
                break;
            default:
                break;
            }
        }
        blitAt(images.roomBackground, 0, 0, screen);
        drawHud();
        drawBoard();
        if (frameShown) blitAt(images.stageClearKader, 36, 109, screen);
        platformFlip(screen);
    }
}
