// The story screen: the old man tells a story at a few points of the game.
#include <SDL_mixer.h>

#include <cstring>

#include "overworld/fairy.h"
#include "platform/platform.h"
#include "screens/front_end.h"
#include "screens/story.h"
#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/prompts.h"
#include "rules/text.h"

namespace {

// Serves both the pad and, through onTouch, taps. A choose button turns the page even while its
// text is still being typed; once nextPage() finds no further page, storyExit() picks the next
// state from currentLevel, as it does for a skip.
void handleButton(int pressed, StoryReader& reader) {
    switch (pressed) {
    case button::a:
    case button::y:
    case button::stickClick:
        if (!reader.nextPage()) gamestate = storyExit(currentLevel);
        break;
    case button::b:
    case button::x: gamestate = storyExit(currentLevel); break;
    case button::select:
        // The title menu starts its own track only when no music is playing, so without this halt
        // the story's music would carry on there.
        Mix_HaltMusic();
        gamestate = titleScreen;
        break;
    }
}

}  // namespace

void oldManScreen() {
    Fairy fairy(240, 175, 6);
    dropLeftoverPress();

    const int story = storyForRoom(currentLevel);
    // Room 12 gives story 2, but room 13 gives -1 and leaves here, before any music starts or a
    // picture is loaded that would need freeing.
    if (story < 0) {
        gamestate = betweenStage;
        return;
    }
    playMusic(music::oldman);

    SDL_Surface* background = loadPicture("./graphics/oldman.png");
    StoryReader reader(tr(storyTexts[story]));
    const SDL_Color black = {0, 0, 0, 0};

    ScreenFrames frames{[&](int pressed) { handleButton(pressed, reader); },
                        [&] {
                            blitAt(background, 0, 0, screen);
                            fairy.draw();
                            reader.tick();
                            drawTextBox(screen, font, reader.pageText(), reader.shown(), kStoryX, kStoryY,
                                        kStorySpacing, black);
                            // Both sides count bytes, not letters, so accented or CJK text
                            // compares correctly.
                            const bool typing = reader.shown() < int(strlen(reader.pageText()));
                            // Pages count from 0: of two pages, page 1 is the last, as 1 + 1 >= 2.
                            const bool lastPage = reader.page() + 1 >= reader.pageCount();
                            drawPrompt(storyPrompt(platformLastInput(), typing, lastPage).c_str(),
                                       bottomPromptY());
                        }};
    // A tap anywhere turns the page as A does.
    frames.onTouch = [&](const PictureTouch& t) {
        if (isTap(t)) handleButton(button::a, reader);
    };
    runFrames(oldMan, frames);
    SDL_FreeSurface(background);
}
