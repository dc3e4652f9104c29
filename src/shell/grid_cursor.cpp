// The menu cursor shared by the title, options, password, More Rooms and room
// select screens.
#include "shell/grid_cursor.h"

#include <algorithm>

#include "shell/assets.h"
#include "shell/globals.h"

namespace {

// The box of the pixels of `picture` that are not its colour key (all of it
// without a key, or in a format this does not read).
SDL_Rect shownPart(SDL_Surface* picture) {
    if (!picture) return SDL_Rect{0, 0, 0, 0};
    Uint32 key = 0;
    const int bytes = picture->format->BytesPerPixel;
    if (SDL_GetColorKey(picture, &key) != 0 || (bytes != 1 && bytes != 2 && bytes != 4))
        return SDL_Rect{0, 0, Uint16(picture->w), Uint16(picture->h)};
    int x0 = picture->w, y0 = picture->h, x1 = 0, y1 = 0;
    SDL_LockSurface(picture);
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            const Uint8* at = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * bytes;
            Uint32 value = *at;
            if (bytes == 2) value = *reinterpret_cast<const Uint16*>(at);
            if (bytes == 4) value = *reinterpret_cast<const Uint32*>(at);
            if (value == key) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
        }
    SDL_UnlockSurface(picture);
    if (x1 <= x0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{Sint16(x0), Sint16(y0), Uint16(x1 - x0), Uint16(y1 - y0)};
}

}  // namespace

GridCursor::GridCursor(const char* file, Uint32 keyFlags, int columns, int rows, int lastRowColumns)
    : picture(loadKeyedPicture(file, keyFlags)),
      columns(columns),
      rows(rows),
      lastRowColumns(lastRowColumns),
      shown(shownPart(picture)) {}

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

void GridCursor::drawBeside(const char* text, int x, int y) const {
    int w = 0;
    if (!picture || !font || TTF_SizeUTF8(font, text, &w, nullptr) != 0) return;
    // What shows of the picture starts just after the text, its middle at the
    // middle of the capitals (about two thirds of the font's ascent).
    const int middle = y + TTF_FontAscent(font) * 2 / 3;
    blitAt(picture, x + w + kGapBeside - shown.x, middle - shown.y - shown.h / 2, screen);
}
