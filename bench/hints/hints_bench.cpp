// Times the hints of every room: listing its ways, and the answers to L and
// R on the hardest boards we can make of it. One line per room; run in a game
// folder (reads ./levels).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "rules/data_file.h"
#include "rules/hint_lists.h"
#include "rules/hints.h"
#include "rules/level.h"
#include "rules/room_count.h"
#include "rules/solver.h"
#include "rules/work_limits.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(what)
#endif

namespace {

using Clock = std::chrono::steady_clock;

// Dumps callgrind's counts under `name`, which outlives the request (a
// temporary's text may be gone before callgrind reads it).
void dumpAs(const std::string& name) {
    CALLGRIND_DUMP_STATS_AT(name.c_str());
    (void)name;
}

double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Best of `runs` timings of `work`, in milliseconds.
double bestMs(int runs, const std::function<void()>& work) {
    double best = 1e9;
    for (int i = 0; i < runs; i++) {
        const auto start = Clock::now();
        work();
        best = std::min(best, seconds(start) * 1000);
    }
    return best;
}

Board moved(Board b, int block, const pv::Shape& cells) {
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if (b.cell[kRoomLayer][x][y] == block) b.cell[kRoomLayer][x][y] = 0;
    for (const pv::Cell& c : cells) b.cell[kRoomLayer][c.x][c.y] = block;
    return b;
}

struct Room {
    Board start;
    pv::Shape area;
    std::vector<int> blocks;
    std::vector<pv::Shape> lying;
    std::vector<pv::Shape> oneWay;
};

Room roomOf(int number) {
    Room r;
    if (!readLevelQuietly(number, r.start)) std::fprintf(stderr, "hints_bench: cannot read room %d\n", number);
    const RoomLayout layout = roomLayout(r.start, number);
    r.area = layout.area;
    r.blocks = layout.blockNumbers;
    r.lying = layout.blocks;
    pv::Solution s;
    if (pv::Solver(r.area, r.lying).findFirst(&s)) r.oneWay = s.pieces;
    return r;
}

// Block i put on the first free cells of the area it fits, every way or not.
bool putFirstFit(const Room& r, Board& b, int i) {
    for (const pv::Shape& turn : pv::orientations(r.lying[i]))
        for (const pv::Cell& at : r.area) {
            pv::Shape cells;
            for (const pv::Cell& c : turn) {
                const pv::Cell to{at.x + c.x - turn[0].x, at.y + c.y - turn[0].y};
                if (std::find(r.area.begin(), r.area.end(), to) == r.area.end() || b.cell[kRoomLayer][to.x][to.y] != 0)
                    break;
                cells.push_back(to);
            }
            if (cells.size() == turn.size()) {
                b = moved(b, r.blocks[i], cells);
                return true;
            }
        }
    return false;
}

// The boards whose answers take longest: the start (the count and the place
// hint go over every way), a block held, half the blocks put as one way has
// them, one block put where no way keeps it, and the area crammed full with
// blocks put where they first fit (the most blocks to weigh for taking out).
std::vector<std::pair<const char*, Board>> hardBoards(const Room& r, const RoomWays& ways) {
    std::vector<std::pair<const char*, Board>> boards;
    boards.push_back({"start", r.start});
    Board held = r.start;
    pickUp(held, r.lying[0][0].x, r.lying[0][0].y, r.blocks[0]);
    held.holding = true;
    boards.push_back({"held", held});
    Board half = r.start;
    for (size_t i = 0; i < r.blocks.size() / 2 && i < r.oneWay.size(); i++) half = moved(half, r.blocks[i], r.oneWay[i]);
    boards.push_back({"half", half});
    for (size_t i = 0; i < r.blocks.size(); i++) {
        Board one = r.start;
        if (putFirstFit(r, one, int(i)) && ways.waysLeft(one) == 0) {
            boards.push_back({"one wrong", one});
            break;
        }
    }
    Board crammed = r.start;
    for (size_t i = 0; i < r.blocks.size(); i++) putFirstFit(r, crammed, int(i));
    boards.push_back({"crammed", crammed});
    return boards;
}

// Under callgrind (bench/hints/instructions.sh): each room listed once and
// each hard board answered once, R then L, then the room set up alone and
// its ways taken from a list made ahead (the lists file read, the room set
// up, its rows checked and taken in slices), every part dumped on its own
// and named "listing <room> setup", "listing <room> slice", "R <room>
// <board>", "L <room> <board>", "setup <room>", "read <room>", "start
// <room>" or "slice <room> <n>". Off callgrind it only runs.
void countInstructions(int first, int last) {
    for (int number = first; number <= last; number++) {
        const Room r = roomOf(number);
        CALLGRIND_ZERO_STATS;
        RoomWays ways(r.start, number);
        dumpAs("listing " + std::to_string(number) + " setup");
        // In the play screen's slices, each counted apart.
        for (bool ready = false; !ready;) {
            ready = ways.work(kSlicePlacements);
            dumpAs("listing " + std::to_string(number) + " slice");
        }
        for (const auto& [name, board] : hardBoards(r, ways)) {
            const std::string what = std::to_string(number) + " " + name;
            CALLGRIND_ZERO_STATS;
            volatile int64_t left = ways.waysLeft(board);
            dumpAs("R " + what);
            const Hint h = ways.hint(board, kBoardWidth / 2, kBoardHeight / 2);
            dumpAs("L " + what);
            (void)left;
            (void)h;
        }
        RoomWays kept(r.start, number);
        kept.keepClasses();
        kept.work(UINT64_MAX);
        const std::string text = hintListsText({HintList{number, int(r.blocks.size()), kept.layoutCheck(), kept.classes()}});
        char file[] = "/tmp/hints-bench-XXXXXX";
        const int fd = mkstemp(file);
        std::FILE* f = fd >= 0 ? fdopen(fd, "wb") : nullptr;
        const bool written = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
        if (f) std::fclose(f);
        CALLGRIND_ZERO_STATS;
        { RoomWays alone(r.start, number); }
        dumpAs("setup " + std::to_string(number));
        // As the game loads it: the file read and its lists checked, the
        // room set up and its rows checked, then the ways taken in slices.
        std::string read, why;
        std::vector<HintList> lists;
        const bool whole = written && readDataFile(file, &read, &why, kHintListsLimit) == FileOpen::ok &&
                           readHintLists(read, &lists, &why);
        dumpAs("read " + std::to_string(number));
        RoomWays loaded(r.start, number);
        CALLGRIND_ZERO_STATS;
        const bool taken = whole && loaded.takeClasses(lists[0].rows);
        dumpAs("start " + std::to_string(number));
        for (int n = 0; taken && !loaded.ready(); n++) {
            loaded.work(kSlicePlacements);
            dumpAs("slice " + std::to_string(number) + " " + std::to_string(n));
        }
        std::remove(file);
        if (!taken || loaded.ways() != ways.ways()) std::fprintf(stderr, "hints_bench: room %d's list not taken\n", number);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1, last = kRoomCount;
    if (argc >= 2 && std::string(argv[1]) == "--instructions") {
        if (argc == 3) first = last = std::atoi(argv[2]);
        countInstructions(first, last);
        return 0;
    }
    if (argc == 2) first = last = std::atoi(argv[1]);
    // The play screen's slices, and the time they take of a frame.
    const uint64_t slice = kSlicePlacements;
    const double frameMs = kWorkMsPerFrame;
    std::printf("room ways    list_kB set_up_ms listing_ms nodes     longest_slice_ms frames worst_answer_ms board\n");
    for (int number = first; number <= last; number++) {
        const Room r = roomOf(number);
        if (r.blocks.empty()) {
            std::fprintf(stderr, "hints_bench: room %d has no blocks (run in a game folder)\n", number);
            return 1;
        }
        uint64_t nodes = 0;
        int64_t count = 0;
        double setUp = 1e9, listing = 1e9, longest = 0;
        for (int run = 0; run < 3; run++) {
            const auto start = Clock::now();
            RoomWays w(r.start, number);
            setUp = std::min(setUp, seconds(start) * 1000);
            double slowest = 0;
            for (bool done = false; !done;) {
                const auto sliceStart = Clock::now();
                done = w.work(slice);
                slowest = std::max(slowest, seconds(sliceStart) * 1000);
            }
            listing = std::min(listing, seconds(start) * 1000);
            longest = run == 0 ? slowest : std::min(longest, slowest);
            nodes = w.nodes();
            count = w.ways();
        }
        RoomWays ways(r.start, number);
        ways.work(UINT64_MAX);
        // Frames the play screen lists for, at frameMs a frame.
        const int frames = int((listing - setUp) / frameMs) + 1;
        double worst = 0;
        const char* worstBoard = "";
        for (const auto& [name, board] : hardBoards(r, ways)) {
            const double ms = bestMs(5, [&] {
                volatile int64_t left = ways.waysLeft(board);
                const Hint h = ways.hint(board, kBoardWidth / 2, kBoardHeight / 2);
                (void)left;
                (void)h;
            });
            if (ms > worst) worst = ms, worstBoard = name;
        }
        // The list keeps two bytes a block a way.
        const double listKB = double(count) * double(r.blocks.size()) * 2 / 1024;
        std::printf("%-4d %-7lld %-7.0f %-9.1f %-10.1f %-9llu %-16.2f %-6d %-15.2f %s\n", number, (long long)count,
                    listKB, setUp, listing, (unsigned long long)nodes, longest, frames, worst, worstBoard);
    }
    return 0;
}
