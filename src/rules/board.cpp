// The board's pick-up, move, mirror, turn, drop and solved rules.
#include "rules/board.h"

#include <cstring>

namespace {

using Layer = int[kBoardWidth][kBoardHeight];

// Carries a block through the board's two layers: its cells leave the room layer on pick-up, are
// shifted, mirrored or turned in the held layer, and return to the room layer on a drop. The state
// lives in the Board passed in, and its holding flag is neither read nor set here, so the caller
// keeps it in step. Shifts, turns and drops are checked before a cell is written, so a refused one
// changes nothing. The solved test reads the room layer alone, so a block still carried covers
// nothing.
bool onBoard(int x, int y) { return x >= 0 && x < kBoardWidth && y >= 0 && y < kBoardHeight; }

// Smallest and largest column and row of the held layer's cells above 0.
struct Box {
    int minX, maxX, minY, maxY;
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};

// False when nothing is held.
bool heldBox(const Layer& held, Box& box) {
    // The box starts inside out, so the first held cell sets all four bounds. With no held cell
    // maxX stays -1, which the return tests.
    box = {kBoardWidth, -1, kBoardHeight, -1};
    for (int x = 0; x < kBoardWidth; x++) {
        for (int y = 0; y < kBoardHeight; y++) {
            if (held[x][y] > 0) {
                if (x < box.minX) box.minX = x;
                if (x > box.maxX) box.maxX = x;
                if (y < box.minY) box.minY = y;
                if (y > box.maxY) box.maxY = y;
            }
        }
    }
    return box.maxX >= 0;
}

bool columnEmpty(const Layer& held, int x) {
    for (int y = 0; y < kBoardHeight; y++) {
        if (held[x][y] != 0) return false;
    }
    return true;
}

bool rowEmpty(const Layer& held, int y) {
    for (int x = 0; x < kBoardWidth; x++) {
        if (held[x][y] != 0) return false;
    }
    return true;
}

void shiftRight(Layer& held) {
    // A block already in the last column stays put; shifting would overwrite that column and lose
    // its cells.
    if (!columnEmpty(held, kBoardWidth - 1)) return;
    // Goes from right to left, 18 to 19 before 17 to 18, so that each column is copied before it
    // is overwritten. shiftLeft needs the opposite order.
    for (int x = kBoardWidth - 2; x >= 0; x--) std::memcpy(held[x + 1], held[x], sizeof held[x]);
    std::memset(held[0], 0, sizeof held[0]);
}

void shiftLeft(Layer& held) {
    if (!columnEmpty(held, 0)) return;
    for (int x = 1; x < kBoardWidth; x++) std::memcpy(held[x - 1], held[x], sizeof held[x]);
    std::memset(held[kBoardWidth - 1], 0, sizeof held[0]);
}

void shiftUp(Layer& held) {
    if (!rowEmpty(held, 0)) return;
    for (int x = 0; x < kBoardWidth; x++) {
        for (int y = 0; y < kBoardHeight - 1; y++) held[x][y] = held[x][y + 1];
        held[x][kBoardHeight - 1] = 0;
    }
}

void shiftDown(Layer& held) {
    if (!rowEmpty(held, kBoardHeight - 1)) return;
    for (int x = 0; x < kBoardWidth; x++) {
        for (int y = kBoardHeight - 2; y >= 0; y--) held[x][y + 1] = held[x][y];
        held[x][0] = 0;
    }
}

bool isWall(const Board& board, int x, int y) { return board.cell[kRoomLayer][x][y] < 0; }

}  // namespace

// The cells are found by value, not by spreading out from (x, y), which only decides whether
// anything happens. The held layer is not cleared first, so it must be empty beforehand.
void pickUp(Board& board, int x, int y, int value) {
    if (!onBoard(x, y)) return;
    Layer& room = board.cell[kRoomLayer];
    Layer& held = board.cell[kHeldLayer];
    for (int cx = 0; cx < kBoardWidth; cx++) {
        for (int cy = 0; cy < kBoardHeight; cy++) {
            if (room[cx][cy] == value) {
                room[cx][cy] = 0;
                held[cx][cy] = value;
            }
        }
    }
}

void shiftHeld(Board& board, int dx, int dy) {
    Layer& held = board.cell[kHeldLayer];
    if (dx > 0) shiftRight(held);
    if (dx < 0) shiftLeft(held);
    if (dy < 0) shiftUp(held);
    if (dy > 0) shiftDown(held);
}

void mirrorHeld(Board& board, bool topToBottom) {
    Layer& held = board.cell[kHeldLayer];
    Box box;
    if (!heldBox(held, box)) return;
    Layer copy;
    std::memcpy(copy, held, sizeof copy);
    for (int x = box.minX; x <= box.maxX; x++) {
        for (int y = box.minY; y <= box.maxY; y++) {
            if (topToBottom) {
                // Reads from the copy because held is overwritten on the way. In a box of rows 3
                // to 5, row 3 takes row 5 and row 5 takes the old row 3.
                held[x][y] = copy[x][box.maxY - (y - box.minY)];
            } else {
                held[x][y] = copy[box.maxX - (x - box.minX)][y];
            }
        }
    }
}

bool turnHeld(Board& board) {
    Layer& held = board.cell[kHeldLayer];
    Box box;
    if (!heldBox(held, box)) return false;
    const int w = box.width();
    const int h = box.height();
    // New place of cell (x, y): X = dx + (maxY - y), Y = dy + (x - minX).
    int dx = box.minX;
    int dy = box.minY;
    bool refused = false;
    // Turns a tall box about its middle. A 1x5 block in column 10, rows 4 to 8, has s = 2 and goes
    // to columns 8 to 12 of row 6; the wide case below brings it back.
    if (w < h) {
        const int s = (h - 1) / 2;
        // From a 2x3 box at (5, 5) this gives (5, 6), and the next turn returns to (5, 5); with a
        // = 0 it would end in column 4.
        const int a = (w == 2 && h == 3) ? 1 : 0;  // keeps four turns of a 2x3 box in place
        dx = box.minX + a - s;
        dy = box.minY + s;
        refused = box.minX + a + h / 2 > kBoardWidth - 1 || box.minX + a - s < 0;
    } else if (w > h) {
        const int s = (w - 1) / 2;
        dx = box.minX + (w - h) - s;
        dy = box.minY - s;
        refused = box.minY + w / 2 > kBoardHeight - 1 || box.minY - s < 0;
    }
    // The turned box is h wide and w tall. A box of 4x5 or 5x4 and more can
    // leave the board on a side the edge checks above miss: check it whole.
    if (!onBoard(dx, dy) || !onBoard(dx + h - 1, dy + w - 1)) refused = true;
    if (refused) return false;

    Layer copy;
    std::memcpy(copy, held, sizeof copy);
    // Clears the old cells in a pass of their own: the old and turned boxes overlap, so clearing
    // while writing would wipe cells already turned.
    for (int x = box.minX; x <= box.maxX; x++) {
        for (int y = box.minY; y <= box.maxY; y++) {
            if (copy[x][y] > 0) held[x][y] = 0;
        }
    }
    for (int x = box.minX; x <= box.maxX; x++) {
        for (int y = box.minY; y <= box.maxY; y++) {
            if (copy[x][y] > 0) held[dx + (box.maxY - y)][dy + (x - box.minX)] = copy[x][y];
        }
    }
    return true;
}

bool dropHeld(Board& board, int& x, int& y) {
    Layer& room = board.cell[kRoomLayer];
    Layer& held = board.cell[kHeldLayer];
    // The whole block is checked before the first cell is written, so a refused drop leaves both
    // layers as they were.
    for (int cx = 0; cx < kBoardWidth; cx++) {
        for (int cy = 0; cy < kBoardHeight; cy++) {
            if (heldBlockedAt(board, cx, cy)) return false;
        }
    }
    bool first = true;
    // Scans from the right and from the bottom up, so the first cell met is the one to report in x
    // and y. With nothing held they keep their old values and the result is still true.
    for (int cx = kBoardWidth - 1; cx >= 0; cx--) {
        for (int cy = kBoardHeight - 1; cy >= 0; cy--) {
            if (held[cx][cy] > 0) {
                room[cx][cy] = held[cx][cy];
                held[cx][cy] = 0;
                if (first) {
                    x = cx;
                    y = cy;
                    first = false;
                }
            }
        }
    }
    return true;
}

bool heldBlockedAt(const Board& board, int x, int y) {
    return onBoard(x, y) && board.cell[kHeldLayer][x][y] > 0 && board.cell[kRoomLayer][x][y] != 0;
}

const FixedArea* fixedAreaOf(int room) {
    for (const FixedArea& area : kFixedAreas)
        if (area.room == room) return &area;
    return nullptr;
}

bool isTargetCell(const Board& board, int room, int x, int y) {
    if (!onBoard(x, y)) return false;
    if (const FixedArea* fixed = fixedAreaOf(room)) {
        for (int i = 0; i < fixed->spanCount; i++)
            if (fixed->spans[i].holds(x, y)) return true;
        return false;
    }

    // Elsewhere a cell is inside the area when walls lie on both sides of it
    // in its own row and above and below it in its own column (no flood fill).
    if (isWall(board, x, y)) return false;
    // With walls in columns 3 and 9 of the row, a cell at x = 5 gets left from 3 and right from 9.
    // Cells between that hold a block do not matter, as only negative values are walls.
    bool left = false, right = false, above = false, below = false;
    for (int i = 0; i < kBoardWidth; i++) {
        if (!isWall(board, i, y)) continue;
        left = left || i < x;
        right = right || i > x;
    }
    for (int j = 0; j < kBoardHeight; j++) {
        if (!isWall(board, x, j)) continue;
        above = above || j < y;
        below = below || j > y;
    }
    return left && right && above && below;
}

bool isRoomComplete(int room, const Board& board) {
    for (int x = 0; x < kBoardWidth; x++) {
        for (int y = 0; y < kBoardHeight; y++) {
            if (isTargetCell(board, room, x, y) && board.cell[kRoomLayer][x][y] <= 0) return false;
        }
    }
    return true;
}
