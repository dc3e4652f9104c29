// Board tiles and the HUD texts, drawn onto the screen surface each frame.
#include "puzzle/board_draw.h"

#include <cstdio>

#include "puzzle/board.h"
#include "puzzle/room_kinds.h"
#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/globals.h"
#include "rules/text.h"

time_t startTime;
time_t currentTime;
char hudNote[96];

namespace {

// The tile for a cell value: block n is blocks[n-1], wall -n is borders[n-1].
SDL_Surface* tileFor(int value) {
    if (value >= 1 && value <= kHighestBlock) return images.blocks[value - 1];
    if (value <= -1 && value >= kLowestWall) return images.borders[-value - 1];
    return nullptr;
}

bool held(int x, int y) {
    return x >= 0 && y >= 0 && x < kBoardWidth && y < kBoardHeight && board[kHeldLayer][x][y] != 0;
}

// An outline of `width` pixels inside cell (x, y), shifted `dx` pixels.
void outlineCell(int x, int y, int dx, int width, Uint32 colour) {
    const Sint16 left = Sint16(cellLeft(x) + dx), top = Sint16(cellTop(y));
    const Uint16 size = Uint16(kCellSize), w = Uint16(width);
    SDL_Rect sides[4] = {{left, top, size, w},
                         {left, Sint16(top + kCellSize - width), size, w},
                         {left, top, w, size},
                         {Sint16(left + kCellSize - width), top, w, size}};
    for (SDL_Rect& r : sides) SDL_FillRect(screen, &r, colour);
}

// The held block's shadow on the room below it, falling to the bottom right.
void drawHeldShadow() {
    const Uint32 ink = SDL_MapRGB(screen->format, kHeldShadow.r, kHeldShadow.g, kHeldShadow.b);
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++) {
            if (!held(x, y)) continue;
            SDL_Rect r{Sint16(cellLeft(x) + kHeldLift), Sint16(cellTop(y) + kHeldLift), Uint16(kCellSize),
                       Uint16(kCellSize)};
            SDL_FillRect(screen, &r, ink);
        }
}

// A light rim along the held block's outer edges, inside its own cells.
void drawHeldRim(int dx) {
    const Uint32 rim = SDL_MapRGB(screen->format, kHeldRim.r, kHeldRim.g, kHeldRim.b);
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++) {
            if (!held(x, y)) continue;
            const Sint16 left = Sint16(cellLeft(x) + dx), top = Sint16(cellTop(y));
            const Uint16 size = Uint16(kCellSize);
            SDL_Rect sides[4] = {{left, top, size, 1},
                                 {left, Sint16(top + kCellSize - 1), size, 1},
                                 {left, top, 1, size},
                                 {Sint16(left + kCellSize - 1), top, 1, size}};
            const bool open[4] = {!held(x, y - 1), !held(x, y + 1), !held(x - 1, y), !held(x + 1, y)};
            for (int i = 0; i < 4; i++)
                if (open[i]) SDL_FillRect(screen, &sides[i], rim);
        }
}

void drawText(const char* text, int x, int y, int width) {
    drawTextLineIn(screen, font, text, x, y, width, SDL_Color{255, 255, 255, 0});
}

}  // namespace

void drawBoard(int refusalFrames) {
    // Right to left, bottom to top; the held layer last so it covers the room,
    // lifted over its shadow and rimmed, on exactly the cells it covers.
    // A refused block shakes: left, middle, right, middle, a step each frame.
    static const int kShake[] = {0, -kRefusalShake, 0, kRefusalShake};
    const int dx = refusalFrames > 0 ? kShake[refusalFrames % 4] : 0;
    for (int layer = 0; layer < 2; layer++) {
        if (layer == kHeldLayer && screen) drawHeldShadow();
        const int shift = layer == kHeldLayer ? dx : 0;
        for (int x = kBoardWidth - 1; x >= 0; x--) {
            for (int y = kBoardHeight - 1; y >= 0; y--) {
                const int value = board[layer][x][y];
                if (value != 0) blitAt(tileFor(value), cellLeft(x) + shift, cellTop(y), screen);
            }
        }
    }
    if (!screen) return;
    drawHeldRim(dx);
    if (refusalFrames <= 0) return;
    const Uint32 mark = SDL_MapRGB(screen->format, kRefusalMark.r, kRefusalMark.g, kRefusalMark.b);
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if (heldBlockedAt(puzzleBoard, x, y)) outlineCell(x, y, 0, 2, mark);
}

void formatRoomText(char* text, int size, int room) { snprintf(text, size, tr("Room Number: %d"), room); }

void formatCodeText(char* text, int size, const char* code) { snprintf(text, size, tr("Room %s"), code); }

void formatTimeText(char* text, int size, long seconds) {
    // Division truncates toward zero, so a clock set back shows e.g. 00:00:-5.
    snprintf(text, size, tr("Time: %02d:%02d:%02d"), int(seconds / 3600), int((seconds % 3600) / 60),
             int(seconds % 60));
}

void drawHud() {
    char text[96];
    formatPlayedRoomText(text, sizeof text);
    drawText(hudNote[0] ? hudNote : text, kHudLeftX, 0, kHudLeftWidth);
    formatTimeText(text, sizeof text, long(currentTime - startTime));
    drawText(text, kHudTimeX, 0, kHudTimeWidth);
}
