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
}  // namespace

LetterCursor::LetterCursor()
    : GridCursor("./graphics/select.png", SDL_SRCCOLORKEY, kGridColumns, kGridRows, kLastRowLetters) {}

char LetterCursor::letter() const { return letterGrid[getRow() * kGridColumns + getColumn()][0]; }

void drawLetterGrid(SDL_Surface* paper, const LetterCursor& cursor, const char* text) {
    const SDL_Color black = {0, 0, 0, 0};
    blitAt(paper, 0, 0, screen);
    drawTextCentred(screen, font, text, 37, black);
    for (int i = 0; i < 26; ++i) {
        drawTextLine(screen, font, letterGrid[i], 50 + 35 * (i % 7), 75 + 35 * (i / 7), black);
    }
    cursor.draw(50 + 36 * cursor.getColumn(), 75 + 36 * cursor.getRow());
}
