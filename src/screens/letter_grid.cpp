// The letter grid shared by the password and More Rooms screens.
#include "screens/letter_grid.h"

#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/globals.h"

const char* const letterGrid[28] = {
    "A", "B", "C", "D", "E", "F", "G",  //
    "H", "I", "J", "K", "L", "M", "N",  //
    "O", "P", "Q", "R", "S", "T", "U",  //
    "V", "W", "X", "Y", "Z", "0", "0",
};

namespace {
constexpr int kGridColumns = 7;
constexpr int kGridRows = 4;
constexpr int kLastRowLetters = 5;
constexpr int kLetters = 26;
// Letters stand 35 pixels apart from (50, 75); their cells reach this far
// left of and above each letter's corner.
constexpr int kStep = 35;
constexpr int kCellLeft = 15;
constexpr int kCellAbove = 12;
}  // namespace

TapBox letterBox(int i) {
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

void drawLetterGrid(SDL_Surface* paper, const LetterCursor& cursor, const char* text) {
    const SDL_Color black = {0, 0, 0, 0};
    blitAt(paper, 0, 0, screen);
    drawTextCentred(screen, font, text, 37, black);
    for (int i = 0; i < kLetters; ++i) {
        const TapBox cell = letterBox(i);
        drawTextLine(screen, font, letterGrid[i], cell.x + kCellLeft, cell.y + kCellAbove, black);
    }
    cursor.draw(50 + 36 * cursor.getColumn(), 75 + 36 * cursor.getRow());
}
