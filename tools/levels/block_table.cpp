// Reading assets/blocks.txt: "number letter first-room [gift picture ...]" a line.
#include "block_table.h"

#include <fstream>
#include <sstream>

namespace rooms {

bool BlockTable::read(const std::string& path, std::string* error) {
    // Starts afresh, so a second read() replaces the table. After a failure the list still holds
    // the rows accepted before the faulty line.
    list.clear();
    std::ifstream in(path);
    if (!in) {
        *error = path + ": cannot be opened";
        return false;
    }
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        const size_t hash = line.find('#');
        // Everything from '#' on is dropped, so a line holding only a comment becomes blank and is
        // skipped below.
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        BlockKind kind;
        std::string letter;
        if (!(fields >> kind.number)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            *error = path + ":" + std::to_string(lineNo) + ": expected a block number";
            return false;
        }
        // Fields after the first room, such as gift pictures, are not looked at.
        if (!(fields >> letter >> kind.firstRoom) || letter.size() != 1 ||
            pv::namedShape(letter[0]).empty()) {
            *error = path + ":" + std::to_string(lineNo) + ": expected a shape letter and a first room";
            return false;
        }
        kind.letter = letter[0];
        // The row is not in the list yet, so the lookups find only earlier rows: a second row for
        // block 5, or a second block with letter T, is refused.
        if (kind.number < 1 || kind.number > 13 || byNumber(kind.number) || byLetter(kind.letter)) {
            *error = path + ":" + std::to_string(lineNo) + ": block " + std::to_string(kind.number) +
                     " is out of 1..13 or given twice";
            return false;
        }
        list.push_back(kind);
    }
    if (list.empty()) {
        *error = path + ": no blocks";
        return false;
    }
    return true;
}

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
    // Counting up gives increasing numbers whatever the order of the file's rows, and checkOrder()
    // can compare two results directly. With first rooms 1, 4 and 9 for blocks 2, 7 and 3, room 5
    // gives {2, 7}.
    for (int n = 1; n <= 13; ++n) {
        const BlockKind* k = byNumber(n);
        if (k && k->firstRoom <= room) numbers.push_back(n);
    }
    return numbers;
}

}  // namespace rooms
