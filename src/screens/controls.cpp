// The Controls card: what each button does, named as the input the player
// pressed last labels it; it follows a change of input at once. Two pages,
// the rooms' and the rest's, turned with Left and Right.
#include "platform/platform.h"
#include "screens/front_end.h"
#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/prompts.h"
#include "rules/text.h"

namespace {

constexpr int kFirstLineY = 62;
constexpr int kLineStep = 14;
constexpr int kPagePromptY = 212;

void drawCard(CardPage page) {
    const SDL_Color black = {0, 0, 0, 0}, brown = {110, 80, 50, 0};
    const InputKind input = platformLastInput();
    if (font) TTF_SetFontStyle(font, TTF_STYLE_UNDERLINE);
    drawTextCentred(screen, font, tr("CONTROLS"), 20, black);
    if (font) TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    // TRANSLATORS: the input, then the card's page: "Keyboard: In a room".
    const std::string heading = textf(tr("%s: %s"), inputName(input), cardPageTitle(page));
    drawTextCentred(screen, font, heading.c_str(), 38, brown);
    int y = kFirstLineY;
    if (page == CardPage::room) {
        drawTextCentred(screen, font, roomGoal(), y, black);
        y += kLineStep + 4;
    }
    for (const ControlLine& line : controlsCard(input, page)) {
        drawTextLineIn(screen, font, line.what.c_str(), kCardWhatX, y, kCardButtonsX - kCardWhatX - 4, black);
        drawTextLineIn(screen, font, line.buttons.c_str(), kCardButtonsX, y, kCardRight - kCardButtonsX, black);
        y += kLineStep;
    }
    drawTextCentred(screen, font, cardPagePrompt(page, input).c_str(), kPagePromptY, brown);
}

}  // namespace

void controlsScreen() {
    SDL_Surface* background = loadPicture("./graphics/paper.png");
    CardPage page = CardPage::room;
    dropLeftoverPress();
    ScreenFrames frames{[&](int pressed) {
                            if (isChooseButton(pressed) || isBackButton(pressed)) gamestate = titleScreen;
                            if (pressed == button::right && page == CardPage::room) {
                                page = CardPage::elsewhere;
                                playSound(sound::menu);
                            } else if (pressed == button::left && page == CardPage::elsewhere) {
                                page = CardPage::room;
                                playSound(sound::menu);
                            }
                        },
                        [&] {
                            blitAt(background, 0, 0, screen);
                            drawCard(page);
                        }};
    // A tap turns to the second page, and on it goes back as A does.
    frames.onTouch = [&](const PictureTouch& t) {
        if (!isTap(t)) return;
        if (page == CardPage::room) {
            page = CardPage::elsewhere;
            playSound(sound::menu);
        } else {
            gamestate = titleScreen;
        }
    };
    runFrames(controls, frames);
    SDL_FreeSurface(background);
}
