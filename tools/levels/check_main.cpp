// pv_check_rooms: checks the game's room files against the room rules, reads
// each with the game's own loader as well, and reports in plain words.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "block_table.h"
#include "game_loader.h"
#include "level_file.h"
#include "room_rules.h"
#include "room_source.h"
#include "rules/room_count.h"
#include "rules/data_file.h"

namespace {

// Pads the number to at least two digits: room 7 in "src" gives "src/room07.txt", room 12
// "src/room12.txt".
std::string sourcePath(const std::string& dir, int room) {
    char name[32];
    std::snprintf(name, sizeof name, "/room%02d.txt", room);
    return dir + name;
}

}  // namespace

int main(int argc, char** argv) {
    checkOutputAtExit("pv_check_rooms");
    std::string gameDir = ".", sourceDir;
    bool count = true;
    std::vector<int> roomList;
    // An option that needs a folder but comes last falls through to the number test, where atoi
    // gives 0, and so ends in the usage message, as does any other word that is not a positive
    // number.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--game") && i + 1 < argc)
            gameDir = argv[++i];
        else if (!std::strcmp(argv[i], "--sources") && i + 1 < argc)
            sourceDir = argv[++i];
        else if (!std::strcmp(argv[i], "--no-count"))
            count = false;
        else if (std::atoi(argv[i]) > 0)
            roomList.push_back(std::atoi(argv[i]));
        else {
            std::fprintf(stderr,
                         "usage: pv_check_rooms [--game DIR] [--sources DIR] [--no-count] "
                         "[ROOM...]\n"
                         "  reads DIR/levels/level<n>.lev (rooms 1 to %d unless named); with --sources\n"
                         "  compares each with DIR/room<nn>.txt and checks the order of the steps\n",
                         kRoomCount);
            return 2;
        }
    }
    if (roomList.empty())
        for (int r = 1; r <= kRoomCount; ++r) roomList.push_back(r);
    const rooms::BlockTable blocks;
    int bad = 0;
    std::vector<rooms::RoomSource> sources;
    for (int room : roomList) {
        std::vector<std::string> problems;
        rooms::Grid grid, loaded;
        const std::string path = gameDir + "/levels/level" + std::to_string(room) + ".lev";
        // The result is not needed: faults land in `problems`, and the grid keeps what could be
        // read, so the checks below still run and one pass reports as much as possible.
        rooms::readLevelFile(path, &grid, &problems);
        if (!rooms::loadWithGame(gameDir, room, &loaded))
            problems.push_back("room " + std::to_string(room) + ": the game's loader cannot open " + path);
        else if (!(loaded == grid))
            problems.push_back("room " + std::to_string(room) +
                               ": the game's loader reads another room than " + path + " holds");
        rooms::RoomSource source;
        rooms::CheckOptions options;
        options.count = count;
        // Only a source that reads without failure is compared and joins the order check; the
        // faults of one that fails still count against the room. `options.source` points at this
        // turn's local, which outlives the checkRoom() call, while `sources` keeps its own copy.
        if (!sourceDir.empty() &&
            rooms::readRoomSource(sourcePath(sourceDir, room), blocks, &source, &problems)) {
            options.source = &source;
            sources.push_back(source);
        }
        rooms::RoomCheck check = rooms::checkRoom(room, grid, blocks, options);
        problems.insert(problems.end(), check.problems.begin(), check.problems.end());
        if (problems.empty()) {
            std::printf("room %d: %zu blocks, area of %zu cells", room, check.blocks.size(),
                        check.area.size());
            if (count) std::printf(", %llu distinct solutions", (unsigned long long)check.distinct);
            std::printf("\n");
        } else {
            ++bad;
            for (const std::string& p : problems) std::printf("%s\n", p.c_str());
        }
    }
    // The order of the steps spans several rooms, so it is checked once all are read. Without
    // --sources the list is empty and nothing is reported. Each finding adds to `bad`, so it alone
    // makes the exit status 1; status 2 is kept for wrong usage.
    for (const std::string& p : rooms::checkOrder(sources, blocks)) {
        std::printf("%s\n", p.c_str());
        ++bad;
    }
    return bad ? 1 : 0;
}
