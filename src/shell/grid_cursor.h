// The menu cursor: a picture over one cell of a grid of choices, moved a
// cell at a time with the menu sound.
#pragma once

#include <SDL.h>

class GridCursor {
public:
    // `columns` x `rows` cells; the last row may hold fewer (`lastRowColumns`,
    // from the left). Starts on the top left cell. The picture gets the
    // magenta colour key with `keyFlags`.
    GridCursor(const char* picture, Uint32 keyFlags, int columns, int rows, int lastRowColumns);
    GridCursor(const char* picture, Uint32 keyFlags, int columns, int rows)
        : GridCursor(picture, keyFlags, columns, rows, columns) {}
    ~GridCursor();
    GridCursor(const GridCursor&) = delete;
    GridCursor& operator=(const GridCursor&) = delete;

    // For UP, DOWN, LEFT and RIGHT: moves to the next cell that way and plays
    // the menu sound, or stays at the grid's edge and where the last row
    // ends; true. False for every other button.
    bool move(int button);

    // Straight to a cell, silently (a tap on an entry): false, and the
    // cursor stays, for a cell outside the grid.
    bool place(int newColumn, int newRow);

    // The picture with its top left corner at (x, y) on `screen`.
    void draw(int x, int y) const;
    // The picture just right of `text` drawn at (x, y), pointing at it: the
    // way every menu of the paper screens points at its entry.
    void drawBeside(const char* text, int x, int y) const;
    static constexpr int kGapBeside = 1;
    int getColumn() const { return column; }
    int getRow() const { return row; }

private:
    void moveTo(int newColumn, int newRow);
    bool inGrid(int column, int row) const;
    SDL_Surface* picture;
    int columns;
    int rows;
    int lastRowColumns;
    SDL_Rect shown;  // the part of the picture that is not its colour key
    int column = 0;
    int row = 0;
};
