// Room select: any of the 36 rooms, opened by the room-select password.
#include <SDL_mixer.h>

#include <cstdio>

#include "platform/platform.h"
#include "screens/front_end.h"
#include "screens/text_box.h"
#include "shell/assets.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/grid_cursor.h"

namespace {

// Offers the 36 rooms as a grid of 3 columns and 12 rows and starts the game at the chosen one.
// Presses go first to the GridCursor, and what it does not take either chooses the room or returns
// to the title. The cell under the cursor becomes currentLevel, counted along the rows from 0.
constexpr int kColumns = 3;
constexpr int kRows = 12;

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

void drawLabels() {
    const SDL_Color black = {0, 0, 0, 0};
    drawTextCentred(screen, font, "ROOM SELECT", 20, black);
    for (int i = 0; i < kColumns * kRows; ++i) {
        char label[16];
        snprintf(label, sizeof label, "Room %d", i + 1);
        // Must match the spacing used for the cursor: Room 36 (i = 35) is drawn at (214, 194), its
        // cursor at (266, 196).
        drawTextLine(screen, font, label, (i % kColumns) * 82 + 50, (i / kColumns) * 14 + 40, black);
    }
}

}  // namespace

void stageSelectScreen() {
    GridCursor cursor("./graphics/select.png", SDL_SRCCOLORKEY | SDL_RLEACCEL, kColumns, kRows);
    SDL_Surface* background = loadPicture("./graphics/paper.png");
    dropLeftoverPress();

    runFrames(stageSelect, {[&](int pressed) { handleButton(pressed, cursor); },
                            [&] {
                                blitAt(background, 0, 0, screen);
                                drawLabels();
                                cursor.draw(cursor.getColumn() * 82 + 102, cursor.getRow() * 14 + 42);
                            }});
    SDL_FreeSurface(background);
}
