// The Controls card: what each button does, named as the input the player
// pressed last labels it; it follows a change of input at once.
#include "platform/platform.h"
#include "screens/front_end.h"
#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/prompts.h"

namespace {

constexpr int kWhatX = 30;
constexpr int kButtonsX = 170;
constexpr int kFirstLineY = 62;
constexpr int kLineStep = 16;

void drawCard() {
    const SDL_Color black = {0, 0, 0, 0}, brown = {110, 80, 50, 0};
    const InputKind input = platformLastInput();
    if (font) TTF_SetFontStyle(font, TTF_STYLE_UNDERLINE);
    drawTextCentred(screen, font, "CONTROLS", 20, black);
    if (font) TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    drawTextCentred(screen, font, inputName(input), 38, brown);
    int y = kFirstLineY;
    for (const ControlLine& line : controlsCard(input)) {
        drawTextLine(screen, font, line.what.c_str(), kWhatX, y, black);
        drawTextLine(screen, font, line.buttons.c_str(), kButtonsX, y, black);
        y += kLineStep;
    }
}

}  // namespace

void controlsScreen() {
    SDL_Surface* background = loadPicture("./graphics/paper.png");
    dropLeftoverPress();
    ScreenFrames frames{[](int pressed) {
                            if (isChooseButton(pressed) || isBackButton(pressed)) gamestate = titleScreen;
                        },
                        [&] {
                            blitAt(background, 0, 0, screen);
                            drawCard();
                        }};
    // A tap anywhere goes on as A does.
    frames.onTouch = [](const PictureTouch& t) {
        if (isTap(t)) gamestate = titleScreen;
    };
    runFrames(controls, frames);
    SDL_FreeSurface(background);
}
