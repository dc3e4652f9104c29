// Level loader: 320 numbers, column by column, read as "%d," into the room layer.
#include "rules/level.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "rules/board.h"
#include "rules/data_file.h"
#include "rules/number_reader.h"

namespace {
constexpr int kCells = kBoardWidth * kBoardHeight;

void clearBoard(Board& board) { std::memset(board.cell, 0, sizeof board.cell); }

// readLevel, telling what it finds only when `tell` is set.
bool read(int room, Board& board, bool tell) {
    char path[64];
    snprintf(path, sizeof path, "./levels/level%d.lev", room);
    // Nothing of the previous room may stay: a room that opens already
    // filled would be cleared by its first drop.
    clearBoard(board);
    // A FIFO or a device in the file's place is not waited on: the room is
    // then as if its file were missing. A file far longer than a room is
    // not read past the limit.
    std::string why, text;
    const FileOpen opened = readDataFile(path, &text, &why);
    if (opened == FileOpen::missing || opened == FileOpen::unusable) {
        if (!tell) return false;
        printf("File load Failed:%s\n", path);
        fprintf(stderr, "pentavale: cannot open level file %s: %s; the room is empty\n", path, why.c_str());
        return false;
    }
    if (tell) printf("File load Success:%s\n", path);
    if (tell && opened == FileOpen::tooLarge)
        fprintf(stderr, "pentavale: %s: %s; only its first %s is read\n", path, why.c_str(), kDataFileLimitText);
    TextReader file(text);

    // A number that cannot be read leaves `value` as it was, so a short or
    // broken file repeats its last good number to the end of the board.
    // Faults are gathered into one line: the first bad number and a count.
    int value = 0;
    int numbersRead = 0;
    int badNumbers = 0;
    char firstBad[128] = "";
    for (int x = 0; x < kBoardWidth; x++) {
        for (int y = 0; y < kBoardHeight; y++) {
            int number;
            const NumberRead read = readNumber(file, &number);
            if (read != NumberRead::none) {
                numbersRead++;
                // The drawing indexes its tile tables with the value.
                if (read == NumberRead::outOfRange || number < kLowestWall || number > kHighestBlock) {
                    if (badNumbers++ == 0) {
                        const std::string what = read == NumberRead::outOfRange
                                                     ? std::string("too large a number")
                                                     : std::to_string(number);
                        snprintf(firstBad, sizeof firstBad,
                                 "number %d (column %d, row %d) is %s, outside %d..%d", numbersRead, x,
                                 y, what.c_str(), kLowestWall, kHighestBlock);
                    }
                    number = 0;
                }
                value = number;
                readText(file, ",");
            }
            board.cell[kRoomLayer][x][y] = value;
            board.cell[kHeldLayer][x][y] = 0;
        }
    }
    std::string faults;
    if (badNumbers > 0) {
        faults += firstBad;
        if (badNumbers > 1) faults += " (and " + std::to_string(badNumbers - 1) + " more like it)";
        faults += ", stored as 0";
    }
    if (numbersRead < kCells) {
        if (!faults.empty()) faults += "; ";
        faults += "only " + std::to_string(numbersRead) + " of " + std::to_string(kCells) +
                  " numbers could be read; the rest repeat " + std::to_string(value);
    }
    if (tell && !faults.empty()) fprintf(stderr, "pentavale: %s: %s\n", path, faults.c_str());
    return true;
}

}  // namespace

void readLevel(int room, Board& board) { read(room, board, true); }

bool readLevelQuietly(int room, Board& board) { return read(room, board, false); }
