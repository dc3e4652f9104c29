// The menu cursor shared by the title, options, password and room select screens.
#include "shell/grid_cursor.h"

#include "shell/assets.h"
#include "shell/globals.h"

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

bool GridCursor::inGrid(int c, int r) const {
    return r >= 0 && r < rows && c >= 0 && c < (r == rows - 1 ? lastRowColumns : columns);
}

void GridCursor::moveTo(int newColumn, int newRow) {
    if (!place(newColumn, newRow)) return;
    playSound(sound::menu);
}

bool GridCursor::place(int newColumn, int newRow) {
    if (!inGrid(newColumn, newRow)) return false;
    column = newColumn;
    row = newRow;
    return true;
}

void GridCursor::draw(int x, int y) const { blitAt(picture, x, y, screen); }
