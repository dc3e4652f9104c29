// The game's blocks, looked up by number and by letter.
#include "block_table.h"

namespace rooms {

// The list keeps the order of kBlocks, and numbersIn() passes it on unsorted, so its increasing
// order rests on that table.
BlockTable::BlockTable() {
    for (const ::BlockKind& b : kBlocks) list.push_back({b.number, b.letter, b.firstRoom});
}

// The pointer leads into this table's list, so it must not outlive the table.
const BlockKind* BlockTable::byNumber(int number) const {
    for (const BlockKind& k : list)
        if (k.number == number) return &k;
    return nullptr;
}

const BlockKind* BlockTable::byLetter(char letter) const {
    for (const BlockKind& k : list)
        if (k.letter == letter) return &k;
    return nullptr;
}

std::vector<int> BlockTable::numbersIn(int room) const {
    std::vector<int> numbers;
    for (const BlockKind& k : list)
        if (k.firstRoom <= room) numbers.push_back(k.number);
    return numbers;
}

}  // namespace rooms
