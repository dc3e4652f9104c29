// pv_room: the room a code of six letters makes, as a level file (320 numbers,
// one board column a line) or, with --picture, drawn as the room sources are.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "block_table.h"
#include "level_file.h"
#include "room_source.h"
#include "rules/generator.h"
#include "rules/data_file.h"

int main(int argc, char** argv) {
    checkOutputAtExit("pv_room");
    bool picture = false;
    std::string code;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--picture"))
            picture = true;
        else if (code.empty())
            code = argv[i];
        else
            code = "?";  // more than one code
    }
    for (char& c : code) c = char(std::toupper((unsigned char)c));
    if (!isRoomCode(code)) {
        std::fprintf(stderr, "usage: pv_room [--picture] CODE\n  CODE  six letters A to Z, as the game shows them\n");
        return 2;
    }
    const MadeRoom room = makeRoom(code);
    rooms::Grid grid;
    for (int x = 0; x < rooms::kColumns; ++x)
        for (int y = 0; y < rooms::kRows; ++y) grid.at(x, y) = room.board.cell[kRoomLayer][x][y];
    if (!picture) {
        std::fputs(rooms::levelText(grid).c_str(), stdout);
        return 0;
    }
    const rooms::BlockTable blocks;
    static const char* const kNames[kDifficultyCount] = {"easy", "medium", "hard"};
    std::printf("# Room %s: %s, %d blocks, %llu way%s to fill it\n", code.c_str(), kNames[int(room.difficulty)],
                room.blockCount, (unsigned long long)room.ways, room.ways == 1 ? "" : "s");
    std::fputs(rooms::roomPicture(grid, blocks).c_str(), stdout);
    return 0;
}
