// The title menu: new game, password, options, controls and credits, chosen
// with a cursor.
#include <SDL_mixer.h>

#include "platform/platform.h"
#include "screens/front_end.h"
#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/grid_cursor.h"

namespace {

// The cursor's place beside each of the five entries; the title picture
// letters four of them, Controls is written between Options and Credits.
constexpr int kCursorX = 71;
constexpr int kEntryY[5] = {66, 100, 136, 156, 175};
constexpr int kControlsLabelX = 95, kControlsLabelY = 155;

// Entry 0..3, top to bottom.
void chooseEntry(int entry) {
    switch (entry) {
    case 0:
        currentLevel = 0;
        gamestate = oldMan;
        break;
    case 1: gamestate = passwordEntry; break;
    case 2: gamestate = options; break;
    case 3: gamestate = controls; break;
    case 4: gamestate = credits; break;
    }
}

void handleButton(int pressed, GridCursor& cursor) {
    if (cursor.move(pressed)) return;
    if (isChooseButton(pressed)) {
        playSound(sound::select);
        chooseEntry(cursor.getRow());
    } else if (pressed == button::select) {
        gamestate = quit;
    }
}

}  // namespace

void titleMenuScreen() {
    GridCursor cursor("./graphics/titleselector.png", SDL_SRCCOLORKEY | SDL_RLEACCEL, 1, 5);
    dropLeftoverPress();
    SDL_Surface* title = loadPicture("./graphics/title.png");

    // Music that already plays, whatever the track, goes on.
    if (audioAvailable && musicOn && Mix_PlayingMusic() == 0) playMusic(music::title);

    runFrames(titleScreen, {[&](int pressed) { handleButton(pressed, cursor); },
                            [&] {
                                blitAt(title, 0, 0, screen);
                                drawTextLine(screen, font, "Controls", kControlsLabelX, kControlsLabelY,
                                             SDL_Color{0x4c, 0x2a, 0x14, 0});
                                cursor.draw(kCursorX, kEntryY[cursor.getRow()]);
                            }});
    SDL_FreeSurface(title);
}
