// The story screen: the old man tells a story at a few points of the game.
#include "screens/story.h"

#include <SDL_mixer.h>

#include <climits>
#include <cstring>

#include "overworld/fairy.h"
#include "platform/platform.h"
#include "screens/front_end.h"
#include "shell/assets.h"
#include "shell/globals.h"

const char* const storyTexts[kStoryCount] = {
    "Welcome to the world of\npentavale!\nIn level one we'll start with\nsimple three-block\n"
    "combinations ...$When you've mastered level\none, we'll add another block.\nHang in there!",
    "Congratulations you made it!\nNow we'll boggle your mind,\nthere are 2339 diffrent\n"
    "configurations in this stage!$Don't give up!\nRelax!",
    "Hah! This next stage will\nsurprise you!\nYou now have 12 diffrent\nshapes to work with ...$"
    "Show me how far you can\ngo dude!",
    "Well, well, well.\nYou seem to have made it all\nthis way! As a token of our\n"
    "appreciation for your skill,...$Here's another square block!\nTake the square block, and try\n"
    "it for the last level!$It looks simple, but there are\n16146 configurations!\n\n"
    "Hey dude, you're on it again.",
    "Congratulations you made it!\nYou've earned the password\nfor the level select!\n"
    "the password is 'kiwi'",
};

int storyForLevel(int level) {
    switch (level) {
    case 0: return 0;
    case 11: return 1;
    case 12: return 2;
    case 35: return 3;
    case 36: return 4;
    default: return -1;
    }
}

int storyExit(int level) { return level <= 35 ? betweenStage : credits; }

StoryReader::StoryReader(const char* text) : current(0), shownChars(0), ticks(0) {
    splitText(text, INT_MAX, '$', pages);
}

void StoryReader::tick() {
    if (++ticks < 2) return;
    ticks = 0;
    if (shownChars < int(strlen(pages.line[current]))) ++shownChars;
}

bool StoryReader::nextPage() {
    if (current + 1 >= pages.count) return false;
    ++current;
    shownChars = 0;
    return true;
}

namespace {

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
        Mix_HaltMusic();
        gamestate = titleScreen;
        break;
    case button::volUp: volumeUp(); break;
    case button::volDown: volumeDown(); break;
    }
}

}  // namespace

void oldManScreen() {
    Fairy fairy(240, 175, 6);
    SDL_Event event;
    platformPollEvent(&event);  // a press left over from the last screen

    const int story = storyForLevel(currentLevel);
    if (story < 0) {
        gamestate = betweenStage;
        return;
    }
    if (audioAvailable && musicOn) playMusic(music::oldman);

    SDL_Surface* background = loadPicture("./graphics/oldman.png");
    StoryReader reader(storyTexts[story]);
    const SDL_Color black = {0, 0, 0, 0};

    while (gamestate == oldMan) {
        while (platformPollEvent(&event)) {
            if (event.type == SDL_JOYBUTTONDOWN) handleButton(event.jbutton.button, reader);
        }
        blitAt(background, 0, 0, screen);
        fairy.draw();
        reader.tick();
        drawTextBox(screen, font, reader.pageText(), reader.shown(), 50, 50, 5, black);
        platformFlip(screen);
    }

    if (background) SDL_FreeSurface(background);
}
