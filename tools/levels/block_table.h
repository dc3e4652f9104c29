// The block table of assets/blocks.txt: each block number's shape letter and
// the first room that holds it.
#pragma once

#include <string>
#include <vector>

#include "rules/shapes.h"

namespace rooms {

struct BlockKind {
    int number = 0;     // 1..13, also the tile colour
    char letter = 0;    // F I L N P T U V W X Y Z, or O for the 2x2 square
    int firstRoom = 0;  // rooms from this one on hold the block
    pv::Shape shape() const { return pv::namedShape(letter); }
};

class BlockTable {
public:
    // Reads the table; false with a message naming the file and line.
    bool read(const std::string& path, std::string* error);

    const std::vector<BlockKind>& kinds() const { return list; }
    const BlockKind* byNumber(int number) const;
    const BlockKind* byLetter(char letter) const;
    // The block numbers room `room` holds, in increasing order.
    std::vector<int> numbersIn(int room) const;

private:
    std::vector<BlockKind> list;
};

}  // namespace rooms
