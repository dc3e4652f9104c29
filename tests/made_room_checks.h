// What every room made from a code must be, checked without the maker's own
// bookkeeping: its difficulty, its blocks in their shapes and a cell apart,
// the area the completion test sees, and its ways counted again by the hints.
#pragma once

#include <algorithm>
#include <set>
#include <string>

#include "rules/generator.h"
#include "rules/hints.h"

// The shapes of blocks 1 to 13, by letter.
inline const char kMadeBlockLetters[] = "PLTIYNVUZFWXO";

// Every rule `room` breaks, in words; empty when it keeps them all.
inline std::string madeRoomProblems(const MadeRoom& room) {
    std::string problems;
    auto problem = [&](const std::string& what) { problems += room.code + ": " + what + "\n"; };
    if (!isRoomCode(room.code)) problem("not a code");
    if (room.difficulty != codeDifficulty(room.code)) problem("made at another difficulty than its code's");
    const Board& b = room.board;
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++) {
            const int v = b.cell[kRoomLayer][x][y];
            if (v < kLowestWall || v > kHighestBlock || b.cell[kHeldLayer][x][y] != 0)
                problem("cell " + std::to_string(x) + "," + std::to_string(y) + " holds what no room may");
            for (int dx = -1; dx <= 1; dx++)
                for (int dy = -1; dy <= 1; dy++) {
                    const int nx = x + dx, ny = y + dy;
                    if (v > 0 && nx >= 0 && ny >= 0 && nx < kBoardWidth && ny < kBoardHeight) {
                        const int n = b.cell[kRoomLayer][nx][ny];
                        if (n > 0 && n != v)
                            problem("blocks " + std::to_string(v) + " and " + std::to_string(n) + " touch");
                    }
                }
        }

    const RoomLayout layout = roomLayout(b, kMadeRoom);
    pv::Shape area = layout.area, made = room.area;
    std::sort(area.begin(), area.end());
    std::sort(made.begin(), made.end());
    if (area != made) problem("the completion test sees another area than the one made");
    const DifficultyBand& band = difficultyBand(room.difficulty);
    const int blocks = int(layout.blocks.size());
    if (blocks != room.blockCount || blocks < band.fewestBlocks || blocks > band.mostBlocks)
        problem(std::to_string(blocks) + " blocks");
    size_t cells = 0;
    for (size_t i = 0; i < layout.blocks.size(); i++) {
        const int number = layout.blockNumbers[i];
        cells += layout.blocks[i].size();
        if (pv::shapeLetter(layout.blocks[i]) != kMadeBlockLetters[number - 1])
            problem("block " + std::to_string(number) + " is not in its own shape");
        for (const pv::Cell& c : layout.blocks[i])
            if (std::binary_search(area.begin(), area.end(), c)) problem("a block starts inside the area");
    }
    if (cells != area.size())
        problem("the area has " + std::to_string(area.size()) + " cells, the blocks " + std::to_string(cells));

    if (room.ways < 1 || room.ways > uint64_t(band.mostWays)) problem(std::to_string(room.ways) + " ways");
    RoomWays ways(b, kMadeRoom);
    ways.work(UINT64_MAX);
    if (uint64_t(ways.ways()) != room.ways)
        problem("the hints count " + std::to_string(ways.ways()) + " ways, the maker " + std::to_string(room.ways));
    return problems;
}
