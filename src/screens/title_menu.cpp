// The title menu: continue (with progress), new game, password, options,
// controls, more rooms and credits, chosen with a cursor; the labels are
// written in the menu's frame.
#include <SDL_mixer.h>

#include <vector>

#include "platform/platform.h"
#include "screens/front_end.h"
#include "screens/title_menu.h"
#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/grid_cursor.h"
#include "shell/played_room.h"
#include "shell/progress_file.h"
#include "shell/room_file.h"
#include "rules/text.h"

namespace {

using namespace title_menu;

// On the bottom edge once the browser holds a newer build of the page.
constexpr char kNewVersionLine[] = N_("New version: reload");

// Back into the room in progress as it was left; else on as the password
// of the furthest point would; after the last room there is no walk left,
// and room select takes its place.
void continueGame() {
    if (roomInProgress()) {
        playRoom(keptRoom().room);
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
    TitleEntry name;
    const char* label;
    bool (*shown)();  // null: always shown
    void (*choose)();
};

bool hasProgress() { return progressAny(progress) || roomInProgress(); }

// The menu, top to bottom; each entry takes the next row of the frame.
constexpr Entry kEntries[] = {
    {TitleEntry::continueGame, N_("Continue"), hasProgress, continueGame},
    {TitleEntry::newGame, N_("New Game"), nullptr, newGame},
    {TitleEntry::password, N_("Password"), nullptr, [] { gamestate = passwordEntry; }},
    {TitleEntry::options, N_("Options"), nullptr, [] { gamestate = options; }},
    {TitleEntry::controls, N_("Controls"), nullptr, [] { gamestate = controls; }},
    {TitleEntry::moreRooms, N_("More Rooms"), nullptr, [] { gamestate = moreRooms; }},
    {TitleEntry::credits, N_("Credits"), nullptr, [] { gamestate = credits; }},
};
constexpr bool inTheEntriesOrder() {
    int i = 0;
    for (const Entry& e : kEntries)
        if (int(e.name) != i++) return false;
    return i == kTitleEntries;
}
static_assert(inTheEntriesOrder(), "one entry for each TitleEntry, in its order");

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
        if (titleRowBox(int(row)).holds(t) && cursor.place(0, int(row))) handleButton(button::a, cursor, entries);
}

// Each label twice its size, made bold by a second copy a pixel to the
// right, over a shadow a pixel lower still.
void drawLabels(const std::vector<const Entry*>& entries, SDL_Surface* onto) {
    const SDL_Color ink = {0x4c, 0x2a, 0x14, 0}, shadow = {0xd0, 0xb8, 0x8e, 0};
    for (size_t row = 0; row < entries.size(); ++row) {
        const int x = kCursorX + kLabelDX, y = titleRowBox(int(row)).y;
        const char* label = tr(entries[row]->label);
        for (int dx : {1, 2}) drawTextDoubled(onto, font, label, x + dx, y + 1, shadow, kTitleLabelWidth);
        for (int dx : {0, 1}) drawTextDoubled(onto, font, label, x + dx, y, ink, kTitleLabelWidth);
    }
}

}  // namespace

TapBox titleRowBox(int row) { return {kCursorX + kRowTapDX, kRowCursorY[row] + kLabelDY, kRowTapWidth, kRowHeight}; }

int titleMenuRow(TitleEntry entry) {
    const std::vector<const Entry*> shown = shownEntries();
    for (size_t row = 0; row < shown.size(); ++row)
        if (shown[row]->name == entry) return int(row);
    return -1;
}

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
