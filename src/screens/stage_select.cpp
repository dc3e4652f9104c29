// Room select: any of the rooms, opened by the room-select password; the
// rooms cleared are ticked, and the best time of the room chosen is shown.
#include <SDL_mixer.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "rules/records.h"
#include "rules/room_count.h"
#include "screens/front_end.h"
#include "screens/text_box.h"
#include "shell/assets.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/grid_cursor.h"
#include "shell/progress_file.h"
#include "rules/text.h"

namespace {

// Three columns of rooms, the last row filled from the left.
constexpr int kColumns = 3;
constexpr int kRows = (kRoomCount + kColumns - 1) / kColumns;
constexpr int kLastRowColumns = kRoomCount - (kRows - 1) * kColumns;

// The part of the grid a tap on room i + 1 hits: its tick and its label,
// the cells side by side with no gap between them.
TapBox roomBox(int i) { return {(i % kColumns) * 82 + 38, (i / kColumns) * 14 + 40, 82, 14}; }

void handleButton(int pressed, GridCursor& cursor) {
    if (cursor.move(pressed)) return;
    if (isChooseButton(pressed)) {
        playSound(sound::select);
        // Room n is entered by the walk that follows room n - 1.
        currentLevel = cursor.getColumn() + cursor.getRow() * kColumns;
        gamestate = oldMan;
        // oldManScreen starts its own track only for a level with a story, so the menu music has
        // to be stopped here for the others.
        Mix_HaltMusic();
    } else if (isBackButton(pressed)) {
        gamestate = titleScreen;
    }
}

// A tap on a room chooses it as A does there; off the rooms, back to the
// title as B.
void handleTouch(const PictureTouch& t, GridCursor& cursor) {
    if (!isTap(t)) return;
    for (int i = 0; i < kRoomCount; ++i)
        if (roomBox(i).holds(t) && cursor.place(i % kColumns, i / kColumns)) {
            handleButton(button::a, cursor);
            return;
        }
    handleButton(button::b, cursor);
}

// A tick of 7 x 6 pixels with its top left corner at (x, y).
void drawTick(int x, int y, Uint32 ink) {
    static const int kDrop[7] = {3, 4, 5, 4, 3, 2, 1};  // the tick's rows, column by column
    for (int i = 0; i < 7; ++i) {
        SDL_Rect stroke = {Sint16(x + i), Sint16(y + kDrop[i]), 1, 2};
        SDL_FillRect(screen, &stroke, ink);
    }
}

// Entry i's label and where it stands.
struct Label {
    char text[48];
    int x, y;
};
Label labelOf(int i) {
    Label label;
    // TRANSLATORS: a room in the grid of room select; about 7 characters fit.
    snprintf(label.text, sizeof label.text, tr("Room %d"), i + 1);
    label.x = roomBox(i).x + 12;
    label.y = roomBox(i).y;
    return label;
}

void drawLabels(int chosen) {
    const SDL_Color black = {0, 0, 0, 0}, green = {20, 100, 40, 0};
    const Uint32 tick = SDL_MapRGB(screen->format, green.r, green.g, green.b);
    drawTextCentred(screen, font, tr("ROOM SELECT"), 20, black);
    bool anyCleared = false;
    for (int i = 0; i < kRoomCount; ++i) {
        const Label label = labelOf(i);
        const bool cleared = progressBest(progress, i + 1) != kNoTime;
        anyCleared = anyCleared || cleared;
        if (cleared) drawTick(label.x - 10, label.y + 4, tick);
        drawTextLineIn(screen, font, label.text, label.x, label.y, kRoomLabelWidth, cleared ? green : black);
    }
    // The chosen room's bests, with and without hints, under the grid, once
    // there is a time to compare them with.
    if (!anyCleared) return;
    // TRANSLATORS: as in "Room 3: best 00:01:23 with 2 hints".
    std::vector<std::string> lines = recordLines(progressRecord(progress, chosen + 1), N_("best "));
    if (lines.empty()) lines.push_back(tr("not cleared yet"));
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = (i == 0 ? textf(tr("Room %d: "), chosen + 1) : std::string()) + lines[i];
        drawTextCentred(screen, font, line.c_str(), kRows * 14 + 44 + int(i) * 13, black);
    }
}

}  // namespace

void stageSelectScreen() {
    GridCursor cursor("./graphics/select.png", SDL_SRCCOLORKEY | SDL_RLEACCEL, kColumns, kRows,
                      kLastRowColumns);
    SDL_Surface* background = loadPicture("./graphics/paper.png");
    dropLeftoverPress();

    ScreenFrames frames{[&](int pressed) { handleButton(pressed, cursor); },
                        [&] {
                            blitAt(background, 0, 0, screen);
                            drawLabels(cursor.getColumn() + cursor.getRow() * kColumns);
                            const Label chosen = labelOf(cursor.getColumn() + cursor.getRow() * kColumns);
                            cursor.drawBeside(chosen.text, chosen.x, chosen.y);
                        }};
    frames.onTouch = [&](const PictureTouch& t) { handleTouch(t, cursor); };
    runFrames(stageSelect, frames);
    SDL_FreeSurface(background);
}
