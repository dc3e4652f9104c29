// Password entry: four letters picked from a grid resume a game or open room select.
#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "screens/front_end.h"
#include "screens/letter_grid.h"
#include "screens/text_box.h"
#include "shell/assets.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/passwords.h"
#include "shell/progress_file.h"

namespace {

struct Entry {
    char text[5];  // four places, blank until typed
    int position;  // where the next letter goes
};

void clearEntry(Entry& entry) {
    strcpy(entry.text, "    ");
    entry.position = 0;
}

void typeLetter(Entry& entry, const LetterCursor& cursor) {
    entry.text[entry.position] = cursor.letter();
    playSound(sound::select);
    entry.position = (entry.position + 1) % 4;
}

void handleButton(int pressed, LetterCursor& cursor, Entry& entry) {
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

// A tap on a letter types it as A does there; off the letters, back to the
// title as B.
void handleTouch(const PictureTouch& t, LetterCursor& cursor, Entry& entry) {
    if (!isTap(t)) return;
    handleButton(cursor.placeAt(t) ? button::a : button::b, cursor, entry);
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
    LetterCursor cursor;
    SDL_Surface* paper = loadPicture("./graphics/paper.png");
    dropLeftoverPress();

    ScreenFrames frames{[&](int pressed) { handleButton(pressed, cursor, entry); },
                        [&] { drawLetterGrid(paper, cursor, entry.text); },
                        [&] {
                            if (entry.text[3] != ' ') checkEntry(entry);
                        }};
    frames.onTouch = [&](const PictureTouch& t) { handleTouch(t, cursor, entry); };
    runFrames(passwordEntry, frames);
    SDL_FreeSurface(paper);
}
