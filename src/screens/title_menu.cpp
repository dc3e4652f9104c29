// The title menu: continue (with progress), new game, password, options,
// controls, more rooms and credits, chosen with a cursor; the labels are
// written in the menu's frame.
#include <SDL_mixer.h>

#include <vector>

#include "platform/platform.h"
#include "screens/front_end.h"
#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/grid_cursor.h"
#include "shell/made_room.h"
#include "shell/progress_file.h"
#include "shell/room_file.h"
#include "rules/text.h"

namespace {

// The frame in the title picture holds seven rows; the cursor's place in
// each, top to bottom (its label 9 pixels higher, 24 to the right).
constexpr int kCursorX = 71;
constexpr int kRowCursorY[] = {55, 79, 103, 127, 151, 175, 199};
constexpr int kRows = sizeof kRowCursorY / sizeof kRowCursorY[0];
constexpr int kLabelDX = 24;
constexpr int kLabelDY = -9;
// On the bottom edge once the browser holds a newer build of the page.
constexpr char kNewVersionLine[] = N_("New version: reload");

// The part of the frame a tap on a row hits: its cursor and its label.
TapBox entryBox(int row) {
    return {kCursorX - 7, kRowCursorY[row] + kLabelDY, 162, kRowCursorY[1] - kRowCursorY[0]};
}

// Back into the room in progress as it was left; else on as the password
// of the furthest point would; after the last room there is no walk left,
// and room select takes its place.
void continueGame() {
    if (roomInProgress()) {
        const KeptRoom& room = keptRoom();
        if (!room.code.empty()) {
            MadeRoom made;
            made.code = room.code;
            made.board = room.start;
            playMadeRoom(made, room.day);
        }
        currentLevel = room.room;
        askToResume();
        gamestate = game;
        Mix_HaltMusic();
        return;
    }
    if (progress.furthest >= kRoomCount) {
        gamestate = stageSelect;
        return;
    }
    currentLevel = progress.furthest;
    gamestate = oldMan;
    Mix_HaltMusic();
}

void newGame() {
    currentLevel = 0;
    gamestate = oldMan;
}

struct Entry {
    const char* label;
    bool (*shown)();  // null: always shown
    void (*choose)();
};

bool hasProgress() { return progressAny(progress) || roomInProgress(); }

// The menu, top to bottom; each entry takes the next row of the frame.
const Entry kEntries[] = {
    {N_("Continue"), hasProgress, continueGame},
    {N_("New Game"), nullptr, newGame},
    {N_("Password"), nullptr, [] { gamestate = passwordEntry; }},
    {N_("Options"), nullptr, [] { gamestate = options; }},
    {N_("Controls"), nullptr, [] { gamestate = controls; }},
    {N_("More Rooms"), nullptr, [] { gamestate = moreRooms; }},
    {N_("Credits"), nullptr, [] { gamestate = credits; }},
};
static_assert(sizeof kEntries / sizeof kEntries[0] <= kRows, "the frame has a row for each entry");

std::vector<const Entry*> shownEntries() {
    std::vector<const Entry*> shown;
    for (const Entry& e : kEntries)
        if (!e.shown || e.shown()) shown.push_back(&e);
    return shown;
}

void handleButton(int pressed, GridCursor& cursor, const std::vector<const Entry*>& entries) {
    if (cursor.move(pressed)) return;
    if (isChooseButton(pressed)) {
        playSound(sound::select);
        entries[cursor.getRow()]->choose();
    } else if (pressed == button::select) {
        gamestate = quit;
    }
}

// A tap on an entry chooses it as A does there.
void handleTouch(const PictureTouch& t, GridCursor& cursor, const std::vector<const Entry*>& entries) {
    if (!isTap(t)) return;
    for (size_t row = 0; row < entries.size(); ++row)
        if (entryBox(int(row)).holds(t) && cursor.place(0, int(row))) handleButton(button::a, cursor, entries);
}

// Each label twice its size, made bold by a second copy a pixel to the
// right, over a shadow a pixel lower still.
void drawLabels(const std::vector<const Entry*>& entries, SDL_Surface* onto) {
    const SDL_Color ink = {0x4c, 0x2a, 0x14, 0}, shadow = {0xd0, 0xb8, 0x8e, 0};
    for (size_t row = 0; row < entries.size(); ++row) {
        const int x = kCursorX + kLabelDX, y = entryBox(int(row)).y;
        for (int dx : {1, 2}) drawTextDoubled(onto, font, tr(entries[row]->label), x + dx, y + 1, shadow);
        for (int dx : {0, 1}) drawTextDoubled(onto, font, tr(entries[row]->label), x + dx, y, ink);
    }
}

}  // namespace

SDL_Surface* loadTitlePicture() {
    SDL_Surface* picture = loadPicture("./graphics/title.png");
    if (!picture) return nullptr;
    // The picture's own palette may lack the labels' colours.
    SDL_Surface* title = SDL_DisplayFormat(picture);
    SDL_FreeSurface(picture);
    if (title) drawLabels(shownEntries(), title);
    return title;
}

void titleMenuScreen() {
    const std::vector<const Entry*> entries = shownEntries();
    GridCursor cursor("./graphics/titleselector.png", SDL_SRCCOLORKEY | SDL_RLEACCEL, 1, int(entries.size()));
    dropLeftoverPress();
    SDL_Surface* title = loadTitlePicture();

    // Music that already plays, whatever the track, goes on.
    if (Mix_PlayingMusic() == 0) playMusic(music::title);

    ScreenFrames frames{[&](int pressed) { handleButton(pressed, cursor, entries); },
                        [&] {
                            blitAt(title, 0, 0, screen);
                            cursor.draw(kCursorX, kRowCursorY[cursor.getRow()]);
                            if (platformNewVersionReady()) drawPrompt(tr(kNewVersionLine), bottomPromptY());
                        }};
    frames.onTouch = [&](const PictureTouch& t) { handleTouch(t, cursor, entries); };
    runFrames(titleScreen, frames);
    SDL_FreeSurface(title);
}
