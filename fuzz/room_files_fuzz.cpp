// Fuzz target: any bytes through the room-file readers of the room tools: the
// strict level file reader (checked against the game's own loader) and the
// room source reader.
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "block_table.h"
#include "fuzz_common.h"
#include "level_file.h"
#include "puzzle/board.h"
#include "puzzle/level.h"
#include "room_source.h"
#include "shell/globals.h"

namespace {
const rooms::BlockTable shippedBlocks;

// A level file the strict reader passes: the game reads the same room from
// it, and writing it out again reads back the same.
void levelFile(const std::string& text) {
    rooms::Grid grid;
    std::vector<std::string> faults;
    const bool clean = rooms::parseLevelText(text, "fuzz.lev", &grid, &faults);
    FUZZ_CHECK(clean == faults.empty());
    for (int x = 0; x < rooms::kColumns; ++x)
        for (int y = 0; y < rooms::kRows; ++y)
            FUZZ_CHECK(grid.at(x, y) >= rooms::kLowestValue && grid.at(x, y) <= rooms::kHighestValue);
    if (!clean) return;

    rooms::Grid again;
    FUZZ_CHECK(rooms::parseLevelText(rooms::levelText(grid), "again.lev", &again, &faults));
    FUZZ_CHECK(again == grid);

    writeFile("levels/level1.lev", text);
    currentLevel = 1;
    loadLevel();
    for (int x = 0; x < rooms::kColumns; ++x)
        for (int y = 0; y < rooms::kRows; ++y) FUZZ_CHECK(board[kRoomLayer][x][y] == grid.at(x, y));
}

void roomSource(const std::string& text) {
    rooms::RoomSource room;
    std::vector<std::string> faults;
    const bool clean = rooms::parseRoomSource(text, "fuzz.txt", shippedBlocks, &room, &faults);
    FUZZ_CHECK(clean == faults.empty());
    if (!clean) return;
    const std::string picture = rooms::roomPicture(room.grid, shippedBlocks);
    FUZZ_CHECK(picture.size() == size_t(rooms::kRows * (rooms::kColumns + 1)));
    FUZZ_CHECK(picture.find('?') == std::string::npos);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterScratchFolder();
    mkdir("levels", 0700);
    return 0;
}

// Input: one byte choosing the reader (0 level file, 1 room source, by its
// value modulo 2), then the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0)
        levelFile(text);
    else
        roomSource(text);
    return 0;
}
