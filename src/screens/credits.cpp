// The credits screen: the people and tools behind the game, typed out.
#include "screens/credits.h"

#include <cstring>

#include "platform/platform.h"
#include "screens/front_end.h"
#include "screens/text_box.h"
#include "shell/assets.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "rules/text.h"

// Ten lines; the blank ninth sets the studio's name apart.
// TRANSLATORS: each \n is a line on the screen, about 34 characters at most.
const char creditsText[] = N_(
    "Design, code, pictures and music\n"
    "by the Tarvenic studio team.\n"
    "Made with SDL, SDL_image,\n"
    "SDL_mixer and SDL_ttf.\n"
    "Music played by fluidsynth with\n"
    "the FluidR3 sound font.\n"
    "Thanks to all who tested the game,\n"
    "and thank you for playing Pentavale!\n"
    "\n"
    "A game by Tarvenic");

void creditsScreen() {
    SDL_Surface* background = loadPicture("./graphics/paper.png");
    const std::string fitted = fitText(font, tr(creditsText), kCreditsWidth, 0);
    const char* text = fitted.c_str();
    const int length = int(fitted.size());
    const SDL_Color black = {0, 0, 0, 0};
    int shown = 0;

    // Unlike the other screens, this one drops no pending press on entry.
    ScreenFrames frames{[](int) { gamestate = titleScreen; },
                        [&] {
                            if (shown < length) shown = nextCharacter(text, shown);
                            blitAt(background, 0, 0, screen);
                            if (font) TTF_SetFontStyle(font, TTF_STYLE_UNDERLINE);
                            // The heading's middle stays where English has it.
                            const char* english = N_("CREDITS");
                            const char* title = tr(english);
                            drawTextBox(screen, font, title, int(strlen(title)),
                                        keptCentreX(font, english, title, screen->w / 2 - 32), 20, 0, black);
                            if (font) TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
                            drawTextBox(screen, font, text, shown, 30, 40, 0, black);
                        }};
    // A tap anywhere goes back as any button does.
    frames.onTouch = [](const PictureTouch& t) {
        if (isTap(t)) gamestate = titleScreen;
    };
    runFrames(credits, frames);
    SDL_FreeSurface(background);
}
