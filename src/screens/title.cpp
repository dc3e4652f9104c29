// The title menu: new game, password, options and credits, chosen with a selector.
#include <SDL_mixer.h>

#include "platform/platform.h"
#include "screens/front_end.h"
#include "shell/assets.h"
#include "shell/globals.h"

namespace {

// The hand beside the current menu entry.
class TitleSelector {
public:
    // Starts on the top entry. If the picture fails to load the pointer stays null, and blitAt
    // then draws nothing while the menu still works.
    TitleSelector() : item(1), picture(loadKeyedPicture("./graphics/titleselector.png")) {}
    ~TitleSelector() {
        if (picture) SDL_FreeSurface(picture);
    }
    // Each selector frees its own picture, so copying is ruled out to prevent a double free.
    TitleSelector(const TitleSelector&) = delete;
    TitleSelector& operator=(const TitleSelector&) = delete;

    void moveUp() {
        // Stops at the ends without wrapping or playing a sound. Together with the check in
        // moveDown this keeps item within 1..4, which draw relies on for its table.
        if (item > 1) {
            --item;
            playSound(sound::menu);
        }
    }
    void moveDown() {
        if (item < 4) {
            ++item;
            playSound(sound::menu);
        }
    }
    void draw() const {
        static const int rowY[4] = {66, 100, 136, 175};
        // Items count from 1 and the table from 0: item 3, the options, uses rowY[2] = 136.
        blitAt(picture, 71, rowY[item - 1], screen);
    }
    int getItem() const { return item; }

private:
    int item;  // 1..4
    SDL_Surface* picture;
};

void chooseEntry(int item) {
    switch (item) {
    case 1:
        // A new game begins at level 0, for which the old man has the welcome story.
        currentLevel = 0;
        gamestate = oldMan;
        break;
    case 2: gamestate = passwordEntry; break;
    case 3: gamestate = options; break;
    case 4: gamestate = credits; break;
    }
}

void handleButton(int pressed, TitleSelector& selector) {
    switch (pressed) {
    case button::up: selector.moveUp(); break;
    case button::down: selector.moveDown(); break;
    case button::start:
    case button::a:
    case button::y:
    case button::stickClick:
        playSound(sound::select);
        chooseEntry(selector.getItem());
        break;
    case button::select: gamestate = quit; break;
    case button::volUp: volumeUp(); break;
    case button::volDown: volumeDown(); break;
    }
}

}  // namespace

void titleMenuScreen() {
    TitleSelector selector;
    SDL_Event event;
    platformPollEvent(&event);  // a press left over from the last screen
    SDL_Surface* title = loadPicture("./graphics/title.png");

    // Music that already plays, whatever the track, goes on.
    if (audioAvailable && musicOn && Mix_PlayingMusic() == 0) playMusic(music::title);

    // A choice only sets gamestate. The frame in progress is still drawn once, then the loop ends
    // and the selector frees its picture on return.
    while (gamestate == titleScreen) {
        while (platformPollEvent(&event)) {
            if (event.type == SDL_JOYBUTTONDOWN) handleButton(event.jbutton.button, selector);
        }
        blitAt(title, 0, 0, screen);
        selector.draw();
        platformFlip(screen);
    }

    if (title) SDL_FreeSurface(title);
}
