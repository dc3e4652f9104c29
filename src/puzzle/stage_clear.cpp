// The stage clear screen: the solved room, frozen, under the stage clear
// frame, with the room's time and its best kept in the progress, and the
// button that goes on.
#include <string>

#include "platform/platform.h"
#include "puzzle/board_draw.h"
#include "puzzle/puzzle_screens.h"
#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/made_room.h"
#include "shell/progress_file.h"
#include "shell/prompts.h"

namespace {

// The frame, and the panel of times under it; the screen's last lines stay free.
constexpr int kFrameX = 36;
constexpr int kFrameY = 109;
constexpr int kFrameWidth = 248;
constexpr int kPanelY = 151;
constexpr int kPanelHeight = 36;
constexpr int kLineSkip = 15;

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

// "Time: 00:02:37" over "Best: 00:01:23", in a box of the frame's colours.
void drawTimes(const std::string& time, const std::string& best) {
    SDL_Rect edge = {kFrameX, kPanelY, kFrameWidth, kPanelHeight};
    SDL_FillRect(screen, &edge, SDL_MapRGB(screen->format, 222, 178, 40));
    SDL_Rect inside = {kFrameX + 2, kPanelY + 2, kFrameWidth - 4, kPanelHeight - 4};
    SDL_FillRect(screen, &inside, SDL_MapRGB(screen->format, 24, 36, 66));
    const SDL_Color ink = {255, 236, 150, 0};
    drawTextCentred(screen, font, time.c_str(), kPanelY + 3, ink);
    drawTextCentred(screen, font, best.c_str(), kPanelY + 3 + kLineSkip, ink);
}

}  // namespace

void stageClearScreen() {
    dropLeftoverPress();  // the press that solved the room
    if (gamestate != stageClear) return;
    bool frameShown = true;
    const long seconds = long(currentTime - startTime);
    const char* code = playedCode();
    const bool newBest = code ? keepCodeCleared(code, seconds) : keepRoomCleared(currentLevel, seconds);
    const std::string time = "Time: " + formatTime(seconds < 0 ? 0 : seconds);
    const long bestSeconds = code ? progressCodeBest(progress, code) : progressBest(progress, currentLevel);
    const std::string best =
        bestSeconds == kNoTime ? "" : "Best: " + formatTime(bestSeconds) + (newBest ? " - a new best!" : "");

    ScreenFrames frames{[&](int pressed) { handleButton(pressed, frameShown); },
                        [&] {
                            blitAt(images.roomBackground, 0, 0, screen);
                            drawHud();
                            drawBoard();
                            if (frameShown) {
                                blitAt(images.stageClearKader, kFrameX, kFrameY, screen);
                                drawTimes(time, best);
                            }
                            // Which button goes on, at the bottom (over any other line).
                            drawPrompt(stageClearPrompt(platformLastInput()).c_str(), bottomPromptY());
                        }};
    // A tap anywhere goes on as A does.
    frames.onTouch = [&](const PictureTouch& t) {
        if (isTap(t)) handleButton(button::a, frameShown);
    };
    runFrames(stageClear, frames);
}
