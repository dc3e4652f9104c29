// The game's blocks and kinds of wall, each named once: the game, the room
// maker, the room tools and the tests include this header, and the build and
// tools/game_facts.py read its table rows (one a line, as they stand).
#pragma once

// Block n (1 .. kBlockCount) is a room cell's value n and tile
// graphics/block<n>.png; it keeps its shape (a letter of pv::namedShape) in
// every room and lies in the rooms from its first room on. The walk before its
// first room hands it over (giftBlock); the first room's blocks come without.
struct BlockKind {
    int number;
    char letter;
    int firstRoom;
};
constexpr BlockKind kBlocks[] = {
    {1, 'P', 1},
    {2, 'L', 1},
    {3, 'T', 1},
    {4, 'I', 2},
    {5, 'Y', 3},
    {6, 'N', 4},
    {7, 'V', 5},
    {8, 'U', 6},
    {9, 'Z', 7},
    {10, 'F', 9},
    {11, 'W', 10},
    {12, 'X', 12},
    {13, 'O', 36},
};
constexpr int kBlockCount = int(sizeof kBlocks / sizeof kBlocks[0]);

// Wall kind n (1 .. kWallKindCount) is a room cell's value -n, tile
// graphics/border<n>.png and the mark `mark` in a room file (assets/rooms).
struct WallKind {
    int value;
    char mark;
    const char* name;
};
namespace wall {
enum : int { stone = -1, corner = -2, pillar = -3, hedge = -4, crate = -5, plate = -6, boulder = -7 };
}
constexpr WallKind kWallKinds[] = {
    {wall::stone, '#', "stone course"},
    {wall::corner, '+', "cornerstone"},
    {wall::pillar, '@', "round pillar"},
    {wall::hedge, '%', "clipped hedge"},
    {wall::crate, '=', "wooden crate"},
    {wall::plate, '&', "iron plate"},
    {wall::boulder, '*', "boulder"},
};
constexpr int kWallKindCount = int(sizeof kWallKinds / sizeof kWallKinds[0]);

// How many blocks the first room holds; the gift pictures show the others in
// order: gift picture k (graphics/stageblock<k>.png) shows block kStartingBlocks + k.
constexpr int startingBlocks() {
    int n = 0;
    for (const BlockKind& b : kBlocks) n += b.firstRoom == 1;
    return n;
}
constexpr int kStartingBlocks = startingBlocks();
constexpr int kGiftCount = kBlockCount - kStartingBlocks;

static_assert(kBlocks[kBlockCount - 1].number == kBlockCount, "blocks are numbered 1 .. kBlockCount in order");
static_assert(kWallKinds[kWallKindCount - 1].value == -kWallKindCount, "wall kinds are -1 .. -kWallKindCount in order");
