// Drawing the board's two layers and the heads-up display (room number, time).
#pragma once

#include <ctime>

// The board's place on screen: cell (x, y) is the 12 x 12 square with its
// top left corner at (cellLeft(x), cellTop(y)).
constexpr int kCellSize = 12;
constexpr int cellLeft(int x) { return 40 + kCellSize * x; }
constexpr int cellTop(int y) { return 34 + kCellSize * y; }

// The play screen's clock: entry time, and the time of its latest frame.
extern time_t startTime;
extern time_t currentTime;

// How a held block stands out: a shadow this many pixels to the bottom
// right on the room below, and a rim along its outer edges.
constexpr int kHeldLift = 2;
constexpr struct { unsigned char r, g, b; } kHeldShadow{16, 12, 24}, kHeldRim{255, 255, 255};

// A refused drop shows why: the held block shakes from side to side by
// this many pixels, and each cell it cannot land on is outlined in red.
constexpr int kRefusalShake = 2;
constexpr struct { unsigned char r, g, b; } kRefusalMark{230, 40, 40};

// Paints the room layer, then the held layer, with the block and wall tiles;
// the held block over its shadow and with its rim. While `refusalFrames`
// count down from a refused drop, the block shakes and its blocked cells are
// marked.
void drawBoard(int refusalFrames = 0);

// While not empty, shown by the HUD in place of the room number (room for a
// translation in a script of two or three bytes a letter).
extern char hudNote[96];

// The HUD's two places: the room's name (or the note) and the time. A text
// wider than its place is drawn narrower.
constexpr int kHudLeftX = 30, kHudLeftWidth = 140;
constexpr int kHudTimeX = 175, kHudTimeWidth = 143;

// Writes the room's name ("Room Number: n", a made room's "Room ABCDEF"; or
// the note) at (kHudLeftX, 0) and the time since startTime at (kHudTimeX, 0).
void drawHud();

// The two HUD texts, formatted into `text` of `size` bytes.
void formatRoomText(char* text, int size, int room);
void formatCodeText(char* text, int size, const char* code);
void formatTimeText(char* text, int size, long seconds);
