// The grid of letters A to Z that the password and More Rooms screens type
// with, its cursor and its drawing on the paper picture.
#pragma once

#include <SDL.h>

#include "shell/frame_loop.h"
#include "shell/grid_cursor.h"

// Seven letters a row; the two "0" places end the last row and are never reached.
extern const char* const letterGrid[28];

// The cursor over the letter grid: seven columns, four rows, the last row ending at Z.
class LetterCursor : public GridCursor {
public:
    LetterCursor();
    char letter() const;  // the letter under the cursor
    // A tap on a letter puts the cursor on it, silently: false off the letters.
    bool placeAt(const PictureTouch& touch);
};

// The part of the grid a tap on letter `i` (0 for A) hits: the letter in the
// middle of its cell.
TapBox letterBox(int i);

// L on a letter grid: the letter before `position` in `typed` is blanked
// and the next one goes there, with the menu sound; nothing when none is typed.
void takeBackLetter(char* typed, int& position);

// The paper, `title` at the top, the places of `typed` (a blank for each
// place not typed yet) marked and filled above the grid, the 26 letters and
// the cursor, and below them how to type, or `note` when there is one.
void drawLetterGrid(SDL_Surface* paper, const LetterCursor& cursor, const char* title, const char* typed,
                    const char* note);
