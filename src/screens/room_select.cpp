// Room select: any of the 36 rooms, opened by the level-select password.
#include <SDL_mixer.h>

#include <cstdio>

#include "platform/platform.h"
#include "screens/front_end.h"
#include "screens/text_box.h"
#include "shell/assets.h"
#include "shell/globals.h"

namespace {

// Lets the player pick one of 36 rooms from a grid and start there. The event loop hands each
// press to handleButton, which moves the RoomSelector or sets gamestate, and the loop runs until
// gamestate is no longer stageSelect. Labels and marker use the same cell size, 82 by 14 pixels,
// written out in both places, so they must change together.
constexpr int kColumns = 3;
constexpr int kRows = 12;

// The marker beside the chosen room's label.
class RoomSelector {
public:
    RoomSelector() : column(0), row(0), picture(loadKeyedPicture("./graphics/select.png")) {}
    ~RoomSelector() {
        if (picture) SDL_FreeSurface(picture);
    }
    // The destructor frees the picture, so a copy would free the same surface a second time.
    RoomSelector(const RoomSelector&) = delete;
    RoomSelector& operator=(const RoomSelector&) = delete;

    void moveUp() { step(row > 0, row, -1); }
    void moveDown() { step(row < kRows - 1, row, +1); }
    void moveLeft() { step(column > 0, column, -1); }
    void moveRight() { step(column < kColumns - 1, column, +1); }
    // Lands 52 pixels right of the label and 2 below it: for column 1, row 1 the label is at (132,
    // 54) and the marker at (184, 56).
    void draw() const { blitAt(picture, column * 82 + 102, row * 14 + 42, screen); }
    // Counts along the rows from 0: column 2, row 11 gives 2 + 11 * 3 = 35, the cell labelled Room
    // 36.
    int index() const { return column + row * kColumns; }

private:
    // Changes column or row through the reference. A move past an edge is dropped without a sound
    // and does not wrap, which keeps index() within 0..35.
    static void step(bool allowed, int& field, int by) {
        if (!allowed) return;
        field += by;
        playSound(sound::menu);
    }
    int column;  // 0..2
    int row;     // 0..11
    SDL_Surface* picture;
};

void handleButton(int pressed, RoomSelector& selector) {
    switch (pressed) {
    case button::up: selector.moveUp(); break;
    case button::left: selector.moveLeft(); break;
    case button::down: selector.moveDown(); break;
    case button::right: selector.moveRight(); break;
    case button::start:
    case button::a:
    case button::y:
    case button::stickClick:
        playSound(sound::select);
        // Room n is entered by the walk that follows room n - 1.
        currentLevel = selector.index();
        // oldManScreen has a story for indexes 0, 11, 12 and 35; the others pass straight through
        // it to betweenStage.
        gamestate = oldMan;
        Mix_HaltMusic();
        break;
    case button::select:
    case button::b:
    case button::x: gamestate = titleScreen; break;
    case button::volUp: volumeUp(); break;
    case button::volDown: volumeDown(); break;
    }
}

void drawLabels() {
    const SDL_Color black = {0, 0, 0, 0};
    drawTextCentred(screen, font, "ROOM SELECT", 20, black);
    for (int i = 0; i < kColumns * kRows; ++i) {
        char label[16];
        snprintf(label, sizeof label, "Room %d", i + 1);
        drawTextLine(screen, font, label, (i % kColumns) * 82 + 50, (i / kColumns) * 14 + 40, black);
    }
}

}  // namespace

void stageSelectScreen() {
    RoomSelector selector;
    SDL_Surface* background = loadPicture("./graphics/paper.png");
    SDL_Event event;
    platformPollEvent(&event);  // a press left over from the last screen

    while (gamestate == stageSelect) {
        while (platformPollEvent(&event)) {
            if (event.type == SDL_JOYBUTTONDOWN) handleButton(event.jbutton.button, selector);
        }
        blitAt(background, 0, 0, screen);
        drawLabels();
        selector.draw();
        platformFlip(screen);
    }

    if (background) SDL_FreeSurface(background);
}
