// Times the exact-cover solver on the pentomino boards; one line per count:
// "<board> <what> <count> <seconds>", the best of a few runs.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "rules/solver.h"

namespace {

// One timed count: the pieces named by the letters in `pieces` must fill a `w` by `h` rectangle,
// and the solver's answer is held against `expected`.
struct Case {
    const char* board;
    int w, h;
    const char* pieces;
    pv::Tilings which;
    const char* what;
    uint64_t expected;
    bool longRun;  // only with --long
};

// The expected counts hang together by the board's symmetries: a 6x10 rectangle has four, so 2339
// distinct tilings make 9356 in all, and the 8x8 square has eight, so 16146 make 129168. Twelve
// pentominoes cover 60 cells; the O fills the other four of the 64.
const Case kCases[] = {
    {"6x10", 6, 10, "FILNPTUVWXYZ", pv::Tilings::distinct, "distinct", 2339, false},
    {"6x10", 6, 10, "FILNPTUVWXYZ", pv::Tilings::all, "all", 9356, false},
    {"6x10", 6, 10, "FILNPTUVWXYZ", pv::Tilings::allSearched, "all-searched", 9356, false},
    {"8x8+O", 8, 8, "FILNPTUVWXYZO", pv::Tilings::distinct, "distinct", 16146, false},
    {"8x8+O", 8, 8, "FILNPTUVWXYZO", pv::Tilings::all, "all", 129168, false},
    {"8x8+O", 8, 8, "FILNPTUVWXYZO", pv::Tilings::allSearched, "all-searched", 129168, true},
};

}  // namespace

int main(int argc, char** argv) {
    bool longRuns = argc > 1 && std::strcmp(argv[1], "--long") == 0;
    int failures = 0;
    for (const Case& c : kCases) {
        if (c.longRun && !longRuns) continue;
        std::vector<pv::Shape> pieces;
        for (const char* l = c.pieces; *l; ++l) pieces.push_back(pv::namedShape(*l));
        double best = 1e9;
        uint64_t n = 0;
        // A long case runs once, so its printed time is a single timing, not a best of three.
        for (int run = 0; run < (c.longRun ? 1 : 3); ++run) {
            // The clock starts before the solver is built, so its set-up is timed too; making the
            // shapes is not.
            auto start = std::chrono::steady_clock::now();
            pv::Solver solver(pv::rectangle(c.w, c.h), pieces);
            n = solver.count(c.which);
            best = std::min(best,
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::printf("pv_solver %s %s %llu %.3f\n", c.board, c.what, (unsigned long long)n, best);
        // A wrong count doesn't stop the remaining cases, but makes the exit status 1.
        if (n != c.expected) {
            std::fprintf(stderr, "solver_bench: %s %s gave %llu, not %llu\n", c.board, c.what,
                         (unsigned long long)n, (unsigned long long)c.expected);
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
