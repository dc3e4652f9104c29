// The letter grid shared by the password and More Rooms screens.
#include "screens/letter_grid.h"

#include <cstring>

#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/globals.h"
#include "shell/prompts.h"

// Maps one row-major index (row * 7 + column) to a letter, a tap cell and a place on the screen.
// Taps and drawing both take their cells from letterBox, so a tap hits the letter drawn there. The
// typed text belongs to the caller and keeps its full length, with blanks for open places, because
// the drawing counts the places with strlen.
const char* const letterGrid[28] = {
    "A", "B", "C", "D", "E", "F", "G",  //
    "H", "I", "J", "K", "L", "M", "N",  //
    "O", "P", "Q", "R", "S", "T", "U",  //
    "V", "W", "X", "Y", "Z", "0", "0",
};

namespace {
constexpr int kGridColumns = 7;
constexpr int kGridRows = 4;
// Three full rows and these five make the 26 of kLetters; the two must agree, as one bounds the
// cursor and the other the taps and the drawing.
constexpr int kLastRowLetters = 5;
constexpr int kLetters = 26;
// Letters stand 35 pixels apart from (50, 75); their cells reach this far
// left of and above each letter's corner.
constexpr int kStep = 35;
constexpr int kCellLeft = 15;
constexpr int kCellAbove = 12;
constexpr int kTitleY = 16;
constexpr int kTypedY = 37;
constexpr int kPlaceWidth = 14;  // the widest letter and some air
constexpr int kHelpY = 206;
}  // namespace

TapBox letterBox(int i) {
    // Letter 9 (J) is in column 2, row 1: its corner is (120, 110), so its cell starts at (105,
    // 98).
    return {50 + kStep * (i % kGridColumns) - kCellLeft, 75 + kStep * (i / kGridColumns) - kCellAbove, kStep, kStep};
}

bool LetterCursor::placeAt(const PictureTouch& touch) {
    for (int i = 0; i < kLetters; ++i)
        if (letterBox(i).holds(touch)) return place(i % kGridColumns, i / kGridColumns);
    return false;
}

LetterCursor::LetterCursor()
    : GridCursor("./graphics/select.png", SDL_SRCCOLORKEY, kGridColumns, kGridRows, kLastRowLetters) {}

char LetterCursor::letter() const { return letterGrid[getRow() * kGridColumns + getColumn()][0]; }

void takeBackLetter(char* typed, int& position) {
    if (position == 0) return;
    // `position` is the next open place, so it steps back first to reach the last letter typed.
    typed[--position] = ' ';
    playSound(sound::menu);
}

void drawLetterGrid(SDL_Surface* paper, const LetterCursor& cursor, const char* title, const char* typed,
                    const char* note) {
    const SDL_Color black = {0, 0, 0, 0}, brown = {110, 80, 50, 0}, red = {170, 30, 30, 0};
    blitAt(paper, 0, 0, screen);
    drawTextCentred(screen, font, title, kTitleY, brown);
    // Each place has a box of its own, its letter centred over a mark.
    const int places = int(strlen(typed));
    // Centres the whole row: six places take 84 pixels, so on a screen 320 wide they start at 160
    // - 42 = 118.
    const int left = (screen ? screen->w : kScreenWidth) / 2 - places * kPlaceWidth / 2;
    const int markY = kTypedY + (font ? TTF_FontAscent(font) : 12) + 2;
    const Uint32 markInk = screen ? SDL_MapRGB(screen->format, brown.r, brown.g, brown.b) : 0;
    for (int i = 0; i < places; ++i) {
        const int x = left + i * kPlaceWidth;
        SDL_Rect mark = {Sint16(x + 2), Sint16(markY), Uint16(kPlaceWidth - 4), 1};
        if (screen) SDL_FillRect(screen, &mark, markInk);
        const char letter[2] = {typed[i], '\0'};
        int w = 0;
        // The mark is already drawn, so an open place still shows it; a letter that can't be
        // measured can't be centred and is left out.
        if (typed[i] == ' ' || !font || TTF_SizeUTF8(font, letter, &w, nullptr) != 0) continue;
        drawTextLine(screen, font, letter, x + (kPlaceWidth - w) / 2, kTypedY, black);
    }
    for (int i = 0; i < kLetters; ++i) {
        const TapBox cell = letterBox(i);
        drawTextLine(screen, font, letterGrid[i], cell.x + kCellLeft, cell.y + kCellAbove, black);
    }
    cursor.draw(50 + 36 * cursor.getColumn(), 75 + 36 * cursor.getRow());
    if (note)
        drawTextCentred(screen, font, note, kHelpY, red);
    else
        drawTextCentred(screen, font, letterGridPrompt(platformLastInput()).c_str(), kHelpY, brown);
}
