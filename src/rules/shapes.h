// Polyomino shapes: cells, the eight turns and mirrors, the named block shapes.
#pragma once

#include <string>
#include <vector>

namespace pv {

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Cell& o) const { return !(*this == o); }
    bool operator<(const Cell& o) const { return y != o.y ? y < o.y : x < o.x; }
};

using Shape = std::vector<Cell>;

// The shape moved so its smallest x and y are 0, cells sorted.
Shape normalize(Shape shape);

// One of the eight symmetries of the square applied to every cell (not
// normalized): t & 3 quarter turns clockwise, then a left-right mirror when
// t & 4.
Cell transformCell(Cell c, int t);
Shape transform(const Shape& shape, int t);

// The distinct normalized orientations of a shape: turns only, or turns and
// mirrors.
std::vector<Shape> orientations(const Shape& shape, bool mirror = true);

// The named shapes: the twelve pentominoes by letter (F I L N P T U V W X Y Z)
// and 'O', the 2x2 square. Empty for any other letter.
Shape namedShape(char letter);

// The letter of a named shape in any orientation, or 0.
char shapeLetter(const Shape& shape);

// The twelve pentomino letters in the order used by the tests.
extern const char kPentominoLetters[13];

// Cells of a picture: every character of `rows` equal to `mark` is a cell,
// x the column and y the row.
Shape cellsOf(const std::vector<std::string>& rows, char mark);

// The cells of a w x h rectangle.
Shape rectangle(int w, int h);

}  // namespace pv
