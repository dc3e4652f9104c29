// Password entry: four letters picked from a grid resume a game or open room
// select; L takes the last one back, and a wrong word is said on screen.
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
#include "shell/prompts.h"

namespace {

// Frames the line saying a word was no password stays: two seconds.
constexpr int kWrongNoteFrames = 60;

struct Entry {
    char text[5];  // four places, blank until typed
    int position;  // where the next letter goes
    int wrongNote = 0;  // frames left of the wrong word's line
};

void clearEntry(Entry& entry) {
    strcpy(entry.text, "    ");
    entry.position = 0;
}

void typeLetter(Entry& entry, const LetterCursor& cursor) {
    entry.text[entry.position] = cursor.letter();
    playSound(sound::select);
    entry.position = (entry.position + 1) % 4;
    entry.wrongNote = 0;
}

void handleButton(int pressed, LetterCursor& cursor, Entry& entry) {
    if (cursor.move(pressed)) return;
    switch (pressed) {
    case button::a:
    case button::y:
    case button::stickClick: typeLetter(entry, cursor); break;
    case button::l: takeBackLetter(entry.text, entry.position); break;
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
        entry.wrongNote = kWrongNoteFrames;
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
                        [&] {
                            drawLetterGrid(paper, cursor, passwordTitle(), entry.text,
                                           entry.wrongNote > 0 ? wrongPasswordLine() : nullptr);
                            if (entry.wrongNote > 0) --entry.wrongNote;
                        },
                        [&] {
                            if (entry.text[3] != ' ') checkEntry(entry);
                        }};
    frames.onTouch = [&](const PictureTouch& t) { handleTouch(t, cursor, entry); };
    runFrames(passwordEntry, frames);
    SDL_FreeSurface(paper);
}
