// The menu cursor shared by the title, options, password and room select screens.
#include "shell/grid_cursor.h"

#include "shell/assets.h"
#include "shell/globals.h"

// Keeps a cell position inside a grid whose last row may be shorter, and owns the picture drawn
// for it. Button presses become a target cell, which is either taken whole, with the sound, or
// refused; the drawing position is the caller's to work out from the column and row.
GridCursor::GridCursor(const char* file, Uint32 keyFlags, int columns, int rows, int lastRowColumns)
    : picture(loadKeyedPicture(file, keyFlags)),
      columns(columns),
      rows(rows),
      lastRowColumns(lastRowColumns) {}

GridCursor::~GridCursor() { SDL_FreeSurface(picture); }

bool GridCursor::move(int pressed) {
    switch (pressed) {
    case button::up: moveTo(column, row - 1); return true;
    case button::down: moveTo(column, row + 1); return true;
    case button::left: moveTo(column - 1, row); return true;
    case button::right: moveTo(column + 1, row); return true;
    default: return false;
    }
}

void GridCursor::moveTo(int newColumn, int newRow) {
    if (newRow < 0 || newRow >= rows || newColumn < 0) return;
    // The limit is that of the target row: with 5 columns and 3 in the last row, DOWN from column
    // 3 is refused, not shifted to column 2.
    if (newColumn >= (newRow == rows - 1 ? lastRowColumns : columns)) return;
    column = newColumn;
    row = newRow;
    playSound(sound::menu);
}

void GridCursor::draw(int x, int y) const { blitAt(picture, x, y, screen); }
