// The game's blocks (rules/block_set.h) as the room tools look them up: by
// number, by shape letter, and the blocks a room holds.
#pragma once

#include <vector>

#include "rules/block_set.h"
#include "rules/shapes.h"

namespace rooms {

struct BlockKind {
    int number = 0;     // 1..kBlockCount, also the tile colour
    char letter = 0;    // F I L N P T U V W X Y Z, or O for the 2x2 square
    int firstRoom = 0;  // rooms from this one on hold the block
    pv::Shape shape() const { return pv::namedShape(letter); }
};

class BlockTable {
public:
    // The game's blocks.
    BlockTable();

    const std::vector<BlockKind>& kinds() const { return list; }
    const BlockKind* byNumber(int number) const;
    const BlockKind* byLetter(char letter) const;
    // The block numbers room `room` holds, in increasing order.
    std::vector<int> numbersIn(int room) const;

private:
    std::vector<BlockKind> list;
};

}  // namespace rooms
