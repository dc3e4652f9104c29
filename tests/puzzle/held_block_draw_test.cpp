// How a held block is drawn: over its shadow and with a rim, on exactly its cells.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>

#include "harness.h"
#include "puzzle/board.h"
#include "puzzle/board_draw.h"
#include "shell/assets.h"
#include "shell/globals.h"

namespace {

using Cells = std::set<std::pair<int, int>>;
constexpr SDL_Color kFloor{40, 90, 60, 0};

SDL_Color at(SDL_Surface* s, int x, int y) {
    SDL_LockSurface(s);
    Uint32 p = 0;
    std::memcpy(&p, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    SDL_UnlockSurface(s);
    SDL_Color c{0, 0, 0, 0};
    SDL_GetRGB(p, s->format, &c.r, &c.g, &c.b);
    return c;
}

bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The board drawn on a plain floor with `cells` of block 3 in `layer`.
void drawWith(const Cells& cells, int layer) {
    std::memset(board, 0, sizeof board);
    for (const auto& c : cells) board[layer][c.first][c.second] = 3;
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, kFloor.r, kFloor.g, kFloor.b));
    drawBoard();
}

// The board cell under a screen pixel, or (-1, -1) off the board.
std::pair<int, int> cellAt(int x, int y) {
    if (x < cellLeft(0) || y < cellTop(0) || x >= cellLeft(kBoardWidth) || y >= cellTop(kBoardHeight)) return {-1, -1};
    return {(x - cellLeft(0)) / kCellSize, (y - cellTop(0)) / kCellSize};
}

TEST(HeldBlockDrawing, LiftedOverItsShadowAndRimmedOnExactlyItsCells) {
    Harness h;
    ASSERT_NE(screen, nullptr);
    const struct {
        const char* what;
        Cells cells;
    } cases[] = {
        {"one cell", {{5, 5}}},
        {"an L", {{3, 3}, {3, 4}, {3, 5}, {4, 5}}},
        {"a U round a hole", {{8, 8}, {8, 9}, {9, 9}, {10, 9}, {10, 8}}},
        {"in the bottom right corner", {{19, 15}, {18, 15}, {19, 14}}},
    };
    const SDL_Color rim{kHeldRim.r, kHeldRim.g, kHeldRim.b, 0}, shadow{kHeldShadow.r, kHeldShadow.g, kHeldShadow.b, 0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        drawWith(c.cells, kRoomLayer);
        SDL_Surface* lying = SDL_ConvertSurface(screen, screen->format, 0);
        drawWith(c.cells, kHeldLayer);
        int rimPixels = 0, shadowPixels = 0, changedInCells = 0;
        for (int y = 0; y < screen->h; y++)
            for (int x = 0; x < screen->w; x++) {
                const SDL_Color now = at(screen, x, y), before = at(lying, x, y);
                const bool inBlock = c.cells.count(cellAt(x, y)) > 0;
                const bool underShadow = c.cells.count(cellAt(x - kHeldLift, y - kHeldLift)) > 0;
                if (inBlock) {
                    // Every pixel of its cells is its tile or its rim: nothing of the floor shows.
                    EXPECT_FALSE(same(now, kFloor)) << x << "," << y;
                    if (!same(now, before)) {
                        changedInCells++;
                        EXPECT_TRUE(same(now, rim)) << x << "," << y;
                        rimPixels++;
                    }
                } else if (underShadow) {
                    EXPECT_TRUE(same(now, shadow)) << "shadow at " << x << "," << y;
                    shadowPixels++;
                } else {
                    ASSERT_TRUE(same(now, before)) << "drawn outside the block at " << x << "," << y;
                }
            }
        SDL_FreeSurface(lying);
        // The rim runs all round the outer edge: at least the block's perimeter
        // less the pixels the tile's own light edge already shows.
        EXPECT_GE(rimPixels, int(c.cells.size()) * kCellSize) << "the held block looks as it lay";
        EXPECT_GE(shadowPixels, 2 * kHeldLift * kCellSize - kHeldLift * kHeldLift);
        EXPECT_EQ(changedInCells, rimPixels);
    }
}

// A refused drop: while it shows, the cells the held block cannot land on
// are outlined in red and the block shakes; then the board looks as before.
TEST(HeldBlockDrawing, ARefusedDropMarksWhereItCollidesAndShakes) {
    Harness h;
    ASSERT_NE(screen, nullptr);
    std::memset(board, 0, sizeof board);
    board[kRoomLayer][5][5] = 7;                               // a block lying there
    board[kHeldLayer][5][5] = board[kHeldLayer][6][5] = 3;     // the held block over it and the floor
    SDL_Color mark{0, 0, 0, 0};  // the red as the screen holds it
    SDL_GetRGB(SDL_MapRGB(screen->format, kRefusalMark.r, kRefusalMark.g, kRefusalMark.b), screen->format, &mark.r,
               &mark.g, &mark.b);
    auto marked = [&](int x, int y) {  // the cell's top left border pixel
        return same(at(screen, cellLeft(x) + 1, cellTop(y) + 1), mark);
    };
    auto draw = [&](int refusalFrames) {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, kFloor.r, kFloor.g, kFloor.b));
        drawBoard(refusalFrames);
        return SDL_ConvertSurface(screen, screen->format, 0);
    };
    SDL_Surface* still = draw(0);
    EXPECT_FALSE(marked(5, 5));
    SDL_Surface* left = draw(1);  // a frame shaken to the left
    EXPECT_TRUE(marked(5, 5)) << "the cell it collides on";
    EXPECT_FALSE(marked(6, 5)) << "a cell it could land on";
    // The held block's right edge, shaken left, shows the floor where it stood.
    const int edge = cellLeft(7) - 1;
    EXPECT_FALSE(same(at(still, edge, cellTop(5) + 6), at(left, edge, cellTop(5) + 6)));
    SDL_FreeSurface(draw(0));
    EXPECT_FALSE(marked(5, 5)) << "gone once the refusal has shown";
    SDL_FreeSurface(still);
    SDL_FreeSurface(left);
    std::memset(board, 0, sizeof board);
}

}  // namespace
