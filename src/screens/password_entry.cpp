// Password entry: four letters picked from a grid resume a game or open room select.
#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "screens/front_end.h"
#include "screens/text_box.h"
#include "shell/assets.h"
#include "shell/globals.h"
#include "shell/passwords.h"

namespace {

// Seven letters a row; the two "0" places end the last row and are never reached.
const char* const letterGrid[28] = {
    "A", "B", "C", "D", "E", "F", "G",  //
    "H", "I", "J", "K", "L", "M", "N",  //
    "O", "P", "Q", "R", "S", "T", "U",  //
    "V", "W", "X", "Y", "Z", "0", "0",
};

// The marker over the letter grid.
class LetterSelector {
public:
    LetterSelector()
        : surface(loadKeyedPicture("./graphics/select.png", SDL_SRCCOLORKEY)), column(0), row(0) {}
    ~LetterSelector() {
        if (surface) SDL_FreeSurface(surface);
    }
    LetterSelector(const LetterSelector&) = delete;
    LetterSelector& operator=(const LetterSelector&) = delete;

    void moveUp() {
        if (row > 0) moved(row, row - 1);
    }
    void moveLeft() {
        if (column > 0) moved(column, column - 1);
    }
    void moveDown() {
        if (row <= 1 || (row == 2 && column <= 4)) moved(row, row + 1);
    }
    void moveRight() {
        if ((row <= 2 && column <= 5) || (row == 3 && column <= 3)) moved(column, column + 1);
    }
    void draw() const { blitAt(surface, 50 + 36 * column, 75 + 36 * row, screen); }
    int getColumn() const { return column; }
    int getRow() const { return row; }

private:
    static void moved(int& field, int value) {
        field = value;
        playSound(sound::menu);
    }
    SDL_Surface* surface;
    int column;  // 0..6
    int row;     // 0..3
};

struct Entry {
    char text[5];  // four places, blank until typed
    int position;  // where the next letter goes
};

void clearEntry(Entry& entry) {
    strcpy(entry.text, "    ");
    entry.position = 0;
}

void typeLetter(Entry& entry, const LetterSelector& selector) {
    entry.text[entry.position] = letterGrid[selector.getRow() * 7 + selector.getColumn()][0];
    playSound(sound::select);
    entry.position = (entry.position + 1) % 4;
}

void handleButton(int pressed, LetterSelector& selector, Entry& entry) {
    switch (pressed) {
    case button::up: selector.moveUp(); break;
    case button::left: selector.moveLeft(); break;
    case button::down: selector.moveDown(); break;
    case button::right: selector.moveRight(); break;
    case button::a:
    case button::y:
    case button::stickClick: typeLetter(entry, selector); break;
    case button::select:
    case button::b:
    case button::x: gamestate = titleScreen; break;
    case button::volUp: volumeUp(); break;
    case button::volDown: volumeDown(); break;
    }
}

void drawEntry(SDL_Surface* paper, const LetterSelector& selector, const Entry& entry) {
    const SDL_Color black = {0, 0, 0, 0};
    blitAt(paper, 0, 0, screen);
    drawTextCentred(screen, font, entry.text, 37, black);
    for (int i = 0; i < 26; ++i) {
        drawTextLine(screen, font, letterGrid[i], 50 + 35 * (i % 7), 75 + 35 * (i / 7), black);
    }
    selector.draw();
    platformFlip(screen);
}

// A complete entry: room select, a level, or cleared with the error sound.
void checkEntry(Entry& entry) {
    const int level = getLevel(entry.text);
    printf("Getlevel : %d\n", level);
    platformDelay(250);  // the four letters stay on screen a moment
    if (level < 0) {
        strcpy(entry.text, "    ");
        playSound(sound::error);
    } else if (level == 0) {
        printf("gamestate = stageSelect\n");
        gamestate = stageSelect;
    } else {
        currentLevel = level;
        gamestate = oldMan;
        Mix_HaltMusic();
    }
}

}  // namespace

void passwordEntryScreen() {
    Entry entry;
    clearEntry(entry);
    LetterSelector selector;
    SDL_Surface* paper = loadPicture("./graphics/paper.png");
    SDL_Event event;
    platformPollEvent(&event);  // a press left over from the last screen

    while (gamestate == passwordEntry) {
        while (platformPollEvent(&event)) {
            if (event.type == SDL_JOYBUTTONDOWN) handleButton(event.jbutton.button, selector, entry);
        }
        drawEntry(paper, selector, entry);
        if (entry.text[3] != ' ') checkEntry(entry);
    }

    if (paper) SDL_FreeSurface(paper);
}
