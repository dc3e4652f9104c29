// Times making rooms from codes as a screen does, a slice of the solver's
// search at a time, and gives the spread of their ways and blocks by
// difficulty. One line per difficulty.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "rules/generator.h"
#include "rules/work_limits.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(what)
#endif

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// The value at fraction `q` of the sorted `values`.
template <typename T>
T quantile(std::vector<T> values, int percent) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * size_t(percent) / 100)];
}

constexpr uint64_t kSlice = kSlicePlacements;  // placements a call, as the screens' slices
constexpr double kFrameMs = kWorkMsPerFrame;   // time a frame gives to making

}  // namespace

// Under callgrind (bench/rooms/slices.sh): every work call of one code
// counted apart, named by its difficulty, its code's number and what it did:
// a set-up step (the layout, the solver's placements or some of its tables)
// or a slice of the search.
void countSlicesOf(int d, uint64_t i) {
    RoomMaker maker(codeFromNumber(i, Difficulty(d)));
    for (bool ready = false; !ready;) {
        const uint64_t before = maker.nodes();
        CALLGRIND_ZERO_STATS;
        ready = maker.work(kSlice);
        const char* what = maker.nodes() == before ? "setup" : "search";
        // Named before the request: the request outlives a temporary's statement.
        const std::string name = "slice " + std::to_string(d) + " " + std::to_string(i) + " " + what;
        CALLGRIND_DUMP_STATS_AT(name.c_str());
    }
}

// The first `codes` codes of each difficulty.
int countSlices(int codes) {
    for (int d = 0; d < kDifficultyCount; d++)
        for (int i = 0; i < codes; i++) countSlicesOf(d, uint64_t(i));
    return 0;
}

// This process's processor time, so that other work on the machine counts little.
double cpuMs() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// For ranking many codes cheaply (bench/rooms/worst.sh): codes `first` to
// `first + count - 1` of difficulty `d` made natively, a line each: the
// code's number, its making's processor time and its longest call's (ms),
// its work calls and solver placements.
int rank(int d, uint64_t first, uint64_t count) {
    for (uint64_t i = first; i < first + count; i++) {
        RoomMaker maker(codeFromNumber(i, Difficulty(d)));
        const double start = cpuMs();
        double longest = 0;
        int calls = 0;
        for (bool ready = false; !ready; calls++) {
            const double call = cpuMs();
            ready = maker.work(kSlice);
            longest = std::max(longest, cpuMs() - call);
        }
        std::printf("%llu %.3f %.3f %d %llu\n", (unsigned long long)i, cpuMs() - start, longest, calls,
                    (unsigned long long)maker.nodes());
    }
    return 0;
}

int main(int argc, char** argv) {
    if (argc > 2 && std::string(argv[1]) == "--instructions") return countSlices(std::atoi(argv[2]));
    // --instructions-of DIFFICULTY NUMBER...: those codes' calls, under callgrind.
    if (argc > 3 && std::string(argv[1]) == "--instructions-of") {
        for (int a = 3; a < argc; a++) countSlicesOf(std::atoi(argv[2]), std::strtoull(argv[a], nullptr, 10));
        return 0;
    }
    // --rank DIFFICULTY FIRST COUNT: those codes timed natively, a line each.
    if (argc == 5 && std::string(argv[1]) == "--rank")
        return rank(std::atoi(argv[2]), std::strtoull(argv[3], nullptr, 10), std::strtoull(argv[4], nullptr, 10));
    const int codes = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (codes < 1) {
        std::fprintf(stderr, "usage: rooms_bench [CODES_PER_DIFFICULTY]\n");
        return 2;
    }
    static const char* const kNames[kDifficultyCount] = {"easy", "medium", "hard"};
    std::printf("| difficulty | rooms | blocks | ways min / median / 90%% / max | attempts median / max |"
                " made in ms median / 99%% / max | longest call ms | frames median / max | nodes max |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (int d = 0; d < kDifficultyCount; d++) {
        std::vector<uint64_t> ways, nodes;
        std::vector<int> attempts, frames;
        std::vector<double> made;
        int blocks[kHighestBlock + 1] = {};
        double longest = 0;
        for (int i = 0; i < codes; i++) {
            RoomMaker maker(codeFromNumber(uint64_t(i), Difficulty(d)));
            const auto start = Clock::now();
            int frame = 1;
            double inFrame = 0;
            for (bool ready = false; !ready;) {
                const auto call = Clock::now();
                ready = maker.work(kSlice);
                const double ms = msSince(call);
                longest = std::max(longest, ms);
                inFrame += ms;
                if (!ready && inFrame >= kFrameMs) frame++, inFrame = 0;
            }
            made.push_back(msSince(start));
            frames.push_back(frame);
            ways.push_back(maker.room().ways);
            attempts.push_back(maker.room().attempts);
            nodes.push_back(maker.nodes());
            blocks[maker.room().blockCount]++;
        }
        std::string counts;
        for (int b = 0; b <= kHighestBlock; b++)
            if (blocks[b]) counts += (counts.empty() ? "" : ", ") + std::to_string(b) + ": " + std::to_string(blocks[b]);
        std::printf("| %s | %d | %s | %llu / %llu / %llu / %llu | %d / %d | %.2f / %.2f / %.2f | %.2f | %d / %d | %llu |\n",
                    kNames[d], codes, counts.c_str(), (unsigned long long)quantile(ways, 0),
                    (unsigned long long)quantile(ways, 50), (unsigned long long)quantile(ways, 90),
                    (unsigned long long)quantile(ways, 100), quantile(attempts, 50), quantile(attempts, 100),
                    quantile(made, 50), quantile(made, 99), quantile(made, 100), longest, quantile(frames, 50),
                    quantile(frames, 100), (unsigned long long)quantile(nodes, 100));
    }
    return 0;
}
