// The frame loop shared by the screens.
#include "shell/frame_loop.h"

#include <string>

#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/background_work.h"
#include "shell/made_room.h"

// Drives one screen at a time: the presses go to the screen's callbacks first, so their effect is
// already in the picture drawn and flipped in the same frame. Callbacks leave the loop by changing
// `gamestate`, and the frame work lives outside the screens, so it carries on from one to the next
// until replaced.
bool isChooseButton(int b) {
    return b == button::start || b == button::a || b == button::y || b == button::stickClick;
}

bool isBackButton(int b) { return b == button::select || b == button::b || b == button::x; }

namespace {

// The open page sent to a link that names a room: More Rooms makes and
// plays it, whatever screen ran (More Rooms itself takes it at once).
bool followLink() {
    std::string fragment, code;
    if (!platformNextLink(&fragment) || !codeFromLink(fragment, &code)) return false;
    askForRoom(code);
    gamestate = moreRooms;
    return true;
}

}  // namespace

void dropLeftoverPress() {
    SDL_Event event;
    platformPollEvent(&event);
}

void runFrames(GameState state, const ScreenFrames& frames) {
    SDL_Event event;
    while (gamestate == state) {
        if (followLink() && gamestate != state) break;
        while (platformPollEvent(&event)) {
            if (event.type != SDL_JOYBUTTONDOWN) continue;
            const int pressed = event.jbutton.button;
            if (frames.volumeButtons && pressed == button::volUp)
                volumeUp();
            else if (frames.volumeButtons && pressed == button::volDown)
                volumeDown();
            else if (frames.onButton)
                frames.onButton(pressed);
        }
        PictureTouch touch;
        while (frames.onTouch && gamestate == state && platformNextTouch(&touch)) frames.onTouch(touch);
        if (frames.drawFrame) frames.drawFrame();
        platformFlip(screen);
        if (frames.afterFlip) frames.afterFlip();
        runFrameWork();
    }
}
