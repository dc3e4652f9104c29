// pv_rooms: turns room sources into the game's room files, level<n>.lev.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "block_table.h"
#include "level_file.h"
#include "room_source.h"
#include "rules/data_file.h"

// A source that fails is reported and skipped while the others are still turned into room files.
// The exit code is 2 for wrong usage, 1 if any source failed and 0 otherwise.
int main(int argc, char** argv) {
    checkOutputAtExit("pv_rooms");
    std::string outDir;
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            outDir = argv[++i];
        else
            sources.push_back(argv[i]);
    }
    if (outDir.empty() || sources.empty()) {
        std::fprintf(stderr, "usage: pv_rooms --out DIR ROOM.TXT...\n");
        return 2;
    }
    const rooms::BlockTable blocks;
    int failures = 0;
    std::set<int> seen;
    for (const std::string& path : sources) {
        rooms::RoomSource room;
        std::vector<std::string> faults;
        if (!rooms::readRoomSource(path, blocks, &room, &faults)) {
            for (const std::string& f : faults) std::fprintf(stderr, "pv_rooms: %s\n", f.c_str());
            ++failures;
            continue;
        }
        // A number is noted only once its source has been read without faults. Of two good sources
        // for one room the first keeps its file, and the second is refused before the file is
        // opened.
        if (!seen.insert(room.room).second) {
            std::fprintf(stderr, "pv_rooms: %s: room %d is given twice\n", path.c_str(), room.room);
            ++failures;
            continue;
        }
        const std::string out = outDir + "/level" + std::to_string(room.room) + ".lev";
        std::ofstream file(out, std::ios::binary);
        file << rooms::levelText(room.grid);
        // Flushing here brings out write errors while they can still be counted. A file that could
        // not be opened fails this test too.
        if (!file.flush()) {
            std::fprintf(stderr, "pv_rooms: cannot write %s\n", out.c_str());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
