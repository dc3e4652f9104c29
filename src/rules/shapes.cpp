// Polyomino shapes: normalizing, orientations and the named pentominoes.
#include "rules/shapes.h"

#include <algorithm>
#include <climits>

namespace pv {

// Shapes here are plain cell lists, and normalize gives each a canonical form, so two shapes match
// up to a shift exactly when their normalized vectors are equal. orientations and shapeLetter rest
// on that comparison, while transform and cellsOf leave coordinates where they fall.
const char kPentominoLetters[13] = "FILNPTUVWXYZ";

Shape normalize(Shape shape) {
    if (shape.empty()) return shape;
    int minX = INT_MAX, minY = INT_MAX;
    for (const Cell& c : shape) {
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
    }
    for (Cell& c : shape) {
        c.x -= minX;
        c.y -= minY;
    }
    // Cell orders by row, then column. Sorting must come first, because std::unique drops only
    // neighbouring duplicates.
    std::sort(shape.begin(), shape.end());
    shape.erase(std::unique(shape.begin(), shape.end()), shape.end());
    return shape;
}

Cell transformCell(Cell c, int t) {
    // The turns come before the mirror, and swapping them would change the result: with t = 5, (2,
    // 1) turns to (-1, 2), then mirrors to (1, 2).
    for (int i = 0; i < (t & 3); ++i) c = Cell{-c.y, c.x};  // clockwise with y down
    if (t & 4) c.x = -c.x;
    return c;
}

Shape transform(const Shape& shape, int t) {
    Shape out;
    out.reserve(shape.size());
    for (const Cell& c : shape) out.push_back(transformCell(c, t));
    return out;
}

std::vector<Shape> orientations(const Shape& shape, bool mirror) {
    std::vector<Shape> out;
    for (int t = 0; t < (mirror ? 8 : 4); ++t) {
        Shape s = normalize(transform(shape, t));
        if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    }
    return out;
}

Shape namedShape(char letter) {
    // Each picture is three rows at most; '#' marks a cell.
    const char* rows = nullptr;
    switch (letter) {
        case 'F':
            rows = ".##|##.|.#.";
            break;
        case 'I':
            rows = "#####";
            break;
        case 'L':
            rows = "####|#...";
            break;
        case 'N':
            rows = "##..|.###";
            break;
        case 'P':
            rows = "##|##|#.";
            break;
        case 'T':
            rows = "###|.#.|.#.";
            break;
        case 'U':
            rows = "#.#|###";
            break;
        case 'V':
            rows = "#..|#..|###";
            break;
        case 'W':
            rows = "#..|##.|.##";
            break;
        case 'X':
            rows = ".#.|###|.#.";
            break;
        case 'Y':
            rows = "####|.#..";
            break;
        case 'Z':
            rows = "##.|.#.|.##";
            break;
        case 'O':
            rows = "##|##";
            break;
        default:
            return {};
    }
    Shape s;
    int x = 0, y = 0;
    for (const char* p = rows; *p; ++p) {
        if (*p == '|') {
            ++y;
            x = 0;
            continue;
        }
        // A '.' only advances x, so "####|#..." gives (0,0) to (3,0) and (0,1).
        if (*p == '#') s.push_back(Cell{x, y});
        ++x;
    }
    return normalize(s);
}

char shapeLetter(const Shape& shape) {
    Shape n = normalize(shape);
    // 'O' is appended because the letter table holds only pentominoes. An empty shape matches no
    // entry and gives 0.
    for (char letter : std::string(kPentominoLetters) + "O") {
        for (const Shape& o : orientations(namedShape(letter)))
            if (o == n) return letter;
    }
    return 0;
}

// Offsets in the picture are kept, and rows may differ in length.
Shape cellsOf(const std::vector<std::string>& rows, char mark) {
    Shape s;
    for (int y = 0; y < (int)rows.size(); ++y)
        for (int x = 0; x < (int)rows[y].size(); ++x)
            if (rows[y][x] == mark) s.push_back(Cell{x, y});
    return s;
}

// A zero or negative side gives an empty shape.
Shape rectangle(int w, int h) {
    Shape s;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.push_back(Cell{x, y});
    return s;
}

}  // namespace pv
