// Password entry: four letters picked from a grid resume a game or open room select.
#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "screens/front_end.h"
#include "screens/text_box.h"
#include "shell/assets.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/grid_cursor.h"
#include "shell/passwords.h"
#include "shell/progress_file.h"

namespace {

// Seven letters a row; the two "0" places end the last row and are never reached.
const char* const letterGrid[28] = {
    "A", "B", "C", "D", "E", "F", "G",  //
    "H", "I", "J", "K", "L", "M", "N",  //
    "O", "P", "Q", "R", "S", "T", "U",  //
    "V", "W", "X", "Y", "Z", "0", "0",
};

// The cursor over the letter grid: seven columns, four rows, the last row
// ending at Z.
constexpr int kGridColumns = 7;
constexpr int kGridRows = 4;
constexpr int kLastRowLetters = 5;

struct Entry {
    char text[5];  // four places, blank until typed
    int position;  // where the next letter goes
};

void clearEntry(Entry& entry) {
    strcpy(entry.text, "    ");
    entry.position = 0;
}

void typeLetter(Entry& entry, const GridCursor& cursor) {
    entry.text[entry.position] = letterGrid[cursor.getRow() * kGridColumns + cursor.getColumn()][0];
    playSound(sound::select);
    entry.position = (entry.position + 1) % 4;
}

void handleButton(int pressed, GridCursor& cursor, Entry& entry) {
    if (cursor.move(pressed)) return;
    switch (pressed) {
    case button::a:
    case button::y:
    case button::stickClick: typeLetter(entry, cursor); break;
    case button::select:
    case button::b:
    case button::x: gamestate = titleScreen; break;
    }
}

void drawEntry(SDL_Surface* paper, const GridCursor& cursor, const Entry& entry) {
    const SDL_Color black = {0, 0, 0, 0};
    blitAt(paper, 0, 0, screen);
    drawTextCentred(screen, font, entry.text, 37, black);
    for (int i = 0; i < 26; ++i) {
        drawTextLine(screen, font, letterGrid[i], 50 + 35 * (i % 7), 75 + 35 * (i / 7), black);
    }
    cursor.draw(50 + 36 * cursor.getColumn(), 75 + 36 * cursor.getRow());
}

// A complete entry: room select, the game after a room, or cleared with the error sound.
void checkEntry(Entry& entry) {
    const int room = getLevel(entry.text);
    printf("Getlevel : %d\n", room);
    platformDelay(250);  // the four letters stay on screen a moment
    if (room < 0) {
        strcpy(entry.text, "    ");
        playSound(sound::error);
    } else if (room == 0) {
        printf("gamestate = stageSelect\n");
        gamestate = stageSelect;
    } else {
        currentLevel = room;
        keepPasswordTyped(room);
        gamestate = oldMan;
        Mix_HaltMusic();
    }
}

}  // namespace

void passwordEntryScreen() {
    Entry entry;
    clearEntry(entry);
    GridCursor cursor("./graphics/select.png", SDL_SRCCOLORKEY, kGridColumns, kGridRows,
                      kLastRowLetters);
    SDL_Surface* paper = loadPicture("./graphics/paper.png");
    dropLeftoverPress();

    runFrames(passwordEntry, {[&](int pressed) { handleButton(pressed, cursor, entry); },
                              [&] { drawEntry(paper, cursor, entry); },
                              [&] {
                                  if (entry.text[3] != ' ') checkEntry(entry);
                              }});
    SDL_FreeSurface(paper);
}
