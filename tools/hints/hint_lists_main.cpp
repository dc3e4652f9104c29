// Lists the ways of the rooms named and writes them as the data folder's
// hint lists file, which the game reads instead of listing them.
//   pv_hint_lists OUT ROOM...   (run in a game folder: reads ./levels)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "rules/data_file.h"
#include "rules/hint_lists.h"
#include "rules/hints.h"
#include "rules/level.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pv_hint_lists OUT ROOM...\n");
        return 2;
    }
    std::vector<HintList> lists;
    for (int i = 2; i < argc; i++) {
        const int room = std::atoi(argv[i]);
        Board start;
        if (!readLevelQuietly(room, start)) {
            std::fprintf(stderr, "pv_hint_lists: cannot read room %s\n", argv[i]);
            return 1;
        }
        RoomWays ways(start, room);
        ways.keepClasses();
        ways.work(UINT64_MAX);
        if (ways.mostPlacements() > kHintListPlacements) {
            std::fprintf(stderr, "pv_hint_lists: room %d has blocks of more than %zu placements\n", room,
                         kHintListPlacements);
            return 1;
        }
        HintList l;
        l.room = room;
        l.blocks = int(roomLayout(start, room).blocks.size());
        l.check = ways.layoutCheck();
        l.rows = ways.classes();
        lists.push_back(std::move(l));
    }
    const std::string text = hintListsText(lists);
    const std::string out = argv[1];
    const std::string part = out + ".part";
    std::FILE* f = std::fopen(part.c_str(), "wb");
    const bool written = f && std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fclose(f) == 0;
    bool moved = written && std::rename(part.c_str(), out.c_str()) == 0;
    if (written && !moved) {
        // Windows' rename does not replace a file: the old one goes first there.
        std::remove(out.c_str());
        moved = std::rename(part.c_str(), out.c_str()) == 0;
    }
    if (!moved) {
        std::fprintf(stderr, "pv_hint_lists: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
