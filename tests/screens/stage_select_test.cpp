// Room select: the selector's edges and which room each choice starts.
#include "screens/front_end.h"
#include "screens_fixture.h"
#include "shell/progress_file.h"

namespace {

using RoomSelectTest = ScreenTest;

// The grid has three columns and twelve rows, and a choice gives the level row * 3 + column: 11 *
// 3 + 2 = 35. Two moves right and eleven down make the 13 menu sounds, so a refused move or a
// diagonal that sounded would break the count.
TEST_F(RoomSelectTest, SelectorStopsAtTheEdgesOfTheGridSilently) {
    Harness h;
    h.press(1, {button::up, button::left});  // refused at the top left
    for (int i = 0; i < 3; ++i) h.press(2, button::right);  // two moves, one refused
    for (int i = 0; i < 12; ++i) h.press(3, button::down);  // eleven moves, one refused
    h.press(4, {button::upLeft, button::downRight});        // diagonals do nothing
    h.press(5, button::a);
    h.run(stageSelectScreen, stageSelect);
    EXPECT_EQ(h.stateAfter(), oldMan);
    EXPECT_EQ(currentLevel, 35);  // Room 36
    EXPECT_EQ(countOf(h.audio(), "sound:menu"), 13);
    EXPECT_EQ(countOf(h.audio(), "sound:select"), 1);
}

TEST_F(RoomSelectTest, RoomNStartsAfterLevelNMinusOne) {
    struct Case {
        int room;
        int rights;
        int downs;
    };
    // Room 12 is two right and three down, 3 * 3 + 2 = 11, the level stored for it. All moves of a
    // case are queued for one frame, so the screen must handle every press of a frame and not just
    // the first.
    const Case cases[] = {{1, 0, 0}, {2, 1, 0}, {12, 2, 3}, {36, 2, 11}};
    for (const Case& c : cases) {
        Harness h;
        for (int i = 0; i < c.rights; ++i) h.press(1, button::right);
        for (int i = 0; i < c.downs; ++i) h.press(1, button::down);
        h.press(2, button::start);
        h.run(stageSelectScreen, stageSelect);
        EXPECT_EQ(h.stateAfter(), oldMan) << c.room;
        EXPECT_EQ(currentLevel, c.room - 1) << c.room;
    }
}

// Music is a separate setting and stays on here. The empty log shows that the choice makes no
// sound and starts no other track, while the one playing is halted.
TEST_F(RoomSelectTest, ChoosingStopsTheMusicEvenWithSoundOff) {
    ScratchDir dir;
    soundOn = false;
    Harness h;
    startSomeMusic(dir);
    h.press(1, button::stickClick);
    h.run(stageSelectScreen, stageSelect);
    EXPECT_EQ(h.stateAfter(), oldMan);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_TRUE(h.audio().empty());
}

// The selector first moves down to the room of level 3, so a level stored on moving rather than on
// choosing would replace the 7.
TEST_F(RoomSelectTest, BackingOutKeepsTheLevel) {
    for (int out : {button::select, button::b, button::x}) {
        currentLevel = 7;
        Harness h;
        h.press(1, {button::down, out});
        h.run(stageSelectScreen, stageSelect);
        EXPECT_EQ(h.stateAfter(), titleScreen) << out;
        EXPECT_EQ(currentLevel, 7) << out;
    }
}

// The pixels of the w x h box at (x, y) in (r, g, b), as the screen shows it.
int pixelsIn(const Harness& h, int x, int y, int w, int hgt, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Color want;
    SDL_GetRGB(SDL_MapRGB(screen->format, r, g, b), screen->format, &want.r, &want.g, &want.b);
    int n = 0;
    for (int j = y; j < y + hgt; ++j)
        for (int i = x; i < x + w; ++i) {
            const SDL_Color c = h.pixel(i, j);
            n += c.r == want.r && c.g == want.g && c.b == want.b;
        }
    return n;
}

// Cleared rooms are ticked and written in green; the room under the cursor
// has its best time (or none) written under the grid.
TEST_F(RoomSelectTest, ClearedRoomsAreTickedWithTheChosenRoomsBest) {
    ScratchDir dir{"graphics"};
    writePicture(dir, "paper", 320, 240, 255, 255, 255);
    writePicture(dir, "select", 8, 8, 255, 0, 0);
    struct Case {
        int rights, downs;
        const char* line;
    };
    const Case cases[] = {{1, 1, "Room 5: best 00:01:10"}, {2, 11, "Room 36: not cleared yet"}};
    for (const Case& c : cases) {
        Harness h;
        if (!font) GTEST_SKIP() << "font.ttf not built";
        progress.best[0] = 40;
        progress.best[4] = 70;
        progress.furthest = 5;
        for (int i = 0; i < c.rights; ++i) h.press(1, button::right);
        for (int i = 0; i < c.downs; ++i) h.press(1, button::down);
        h.run(stageSelectScreen, stageSelect, 3);
        struct Label {
            int room;
            bool cleared;
        };
        for (const Label& l : {Label{1, true}, Label{2, false}, Label{5, true}, Label{36, false}}) {
            const int x = ((l.room - 1) % 3) * 82 + 50, y = ((l.room - 1) / 3) * 14 + 40;
            EXPECT_EQ(pixelsIn(h, x - 10, y + 4, 7, 6, 20, 100, 40) > 6, l.cleared) << "tick of room " << l.room;
            EXPECT_EQ(pixelsIn(h, x, y, 45, 14, 20, 100, 40) > 20, l.cleared) << "green label of room " << l.room;
            EXPECT_EQ(pixelsIn(h, x, y, 45, 14, 0, 0, 0) > 20, !l.cleared) << "black label of room " << l.room;
        }
        SDL_Surface* line = TTF_RenderText_Solid(font, c.line, SDL_Color{0, 0, 0, 0});
        ASSERT_NE(line, nullptr);
        EXPECT_GT(pixelsIn(h, 160 - line->w / 2, 212, line->w, line->h, 0, 0, 0), 40) << c.line;
        // Drawn in the same place as the rendered line, pixel for pixel.
        int wrong = 0;
        for (int j = 0; j < line->h; ++j)
            for (int i = 0; i < line->w; ++i) {
                const bool lit = static_cast<Uint8*>(line->pixels)[j * line->pitch + i] != 0;
                const SDL_Color p = h.pixel(160 - line->w / 2 + i, 212 + j);
                wrong += lit != (p.r == 0 && p.g == 0 && p.b == 0);
            }
        EXPECT_EQ(wrong, 0) << c.line;
        SDL_FreeSurface(line);
    }
}

// Before any room is cleared the line under the grid stays empty: there is
// no time to show yet.
TEST_F(RoomSelectTest, NoLineUnderTheGridBeforeARoomIsCleared) {
    ScratchDir dir{"graphics"};
    writePicture(dir, "paper", 320, 240, 255, 255, 255);
    writePicture(dir, "select", 8, 8, 255, 0, 0);
    for (bool cleared : {false, true}) {
        Harness h;
        if (!font) GTEST_SKIP() << "font.ttf not built";
        progress = Progress{};
        if (cleared) progress.best[20] = 95;
        h.run(stageSelectScreen, stageSelect, 2);
        EXPECT_EQ(pixelsIn(h, 0, 212, 320, 16, 0, 0, 0) > 40, cleared) << (cleared ? "a room cleared" : "none");
    }
}

}  // namespace
