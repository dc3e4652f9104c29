// A bounded soak: random pad input over every screen. No crash, every screen
// change one the screen loop allows, and memory flat once each screen has
// been visited. PV_SOAK_FRAMES sets the length (100000 frames by default).
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "harness.h"
#include "platform/platform.h"
#include "run_program.h"
#include "program/screen_loop.h"
#include "shell/globals.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (its header does not come with g++).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes the program holds on the heap now.
size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#elif __GLIBC__ > 2 || __GLIBC_MINOR__ >= 33
    return mallinfo2().uordblks;
#else
    // Older C libraries (a handheld's glibc 2.31) have only the int-sized one.
    return static_cast<unsigned>(mallinfo().uordblks);
#endif
}

// The screen changes the screen loop allows (from, to).
const std::set<std::pair<int, int>> kAllowed = {
    {intro, titleScreen},       {titleScreen, oldMan},     {titleScreen, passwordEntry},
    {titleScreen, options},     {titleScreen, credits},    {oldMan, betweenStage},
    {oldMan, credits},          {oldMan, titleScreen},     {passwordEntry, stageSelect},
    {passwordEntry, oldMan},    {passwordEntry, titleScreen}, {options, titleScreen},
    {credits, titleScreen},     {betweenStage, game},      {betweenStage, titleScreen},
    {game, stageClear},         {game, titleScreen},       {stageClear, oldMan},
    {stageClear, titleScreen},  {stageSelect, oldMan},     {stageSelect, titleScreen},
    {titleScreen, stageSelect},  // Continue once the last room is cleared
    // Rooms made from codes (More Rooms is reached from the title menu).
    {titleScreen, moreRooms},   {moreRooms, game},         {moreRooms, titleScreen},
    {stageClear, moreRooms},
};

struct Visit {
    int state;
    size_t heap;  // in use when the screen starts
};
std::vector<Visit> visits;
void recordVisit(int state) { visits.push_back({state, heapInUse()}); }

// Random presses and held directions, SELECT seldom so screens get time.
class RandomPad {
public:
    explicit RandomPad(unsigned seed) : random(seed) {}
    void frame() {
        if (pick(100) < 35) {
            int b = pick(button::count);
            if (b == button::select && pick(8) != 0) b = button::a;
            padScriptPress(b);
        }
        if (pick(12) == 0) {
            for (int d = button::up; d <= button::upRight; ++d) padScriptHold(d, false);
            if (pick(3) != 0) padScriptHold(pick(8), true);
        }
    }

private:
    int pick(int n) { return static_cast<int>(random() % n); }
    std::mt19937 random;
};

int soakFrames() {
    const char* text = std::getenv("PV_SOAK_FRAMES");
    return text ? std::atoi(text) : 100000;
}

TEST(Soak, RandomInputOverEveryScreen) {
    ScratchDir dir;
    const int total = soakFrames();
    constexpr int kFramesPerRun = 1000;
    // Where each run starts: every screen, the story at each of its levels,
    // the walks and the rooms at levels spread over the game.
    const std::vector<std::pair<int, int>> starts = {
        {intro, 0},      {titleScreen, 0}, {oldMan, 0},      {passwordEntry, 0}, {options, 0},
        {credits, 0},    {game, 1},        {stageClear, 1},  {betweenStage, 0},  {stageSelect, 0},
        {oldMan, 11},    {game, 12},       {betweenStage, 11}, {oldMan, 35},     {game, 36},
        {stageClear, 36}, {betweenStage, 35}, {oldMan, 36}, {game, 17},        {betweenStage, 8},
    };
    setScreenObserver(recordVisit);
    RandomPad pad(20240611);
    int frames = 0, runs = 0, changes = 0;
    std::set<int> seen;
    std::vector<Visit> heapAtVisits;
    while (frames < total) {
        const auto start = starts[runs % starts.size()];
        visits.clear();
        PadScript script;
        script.onFrame([&](int) { pad.frame(); });
        const ProgramRun run =
            runProgramFrom(start.first, start.second, script, std::min(kFramesPerRun, total - frames));
        ++runs;
        frames += script.frames();
        ASSERT_EQ(run.status, 0);
        ASSERT_EQ(run.errors, "") << "run " << runs;
        for (size_t i = 0; i + 1 < visits.size(); ++i) {
            ++changes;
            EXPECT_TRUE(kAllowed.count({visits[i].state, visits[i + 1].state}))
                << "run " << runs << ": from " << visits[i].state << " to " << visits[i + 1].state;
        }
        for (const Visit& v : visits) seen.insert(v.state);
        heapAtVisits.insert(heapAtVisits.end(), visits.begin(), visits.end());
        if (script.frames() == 0) break;  // nothing ran: stop rather than loop
    }
    setScreenObserver(nullptr);

    for (int state : {titleScreen, oldMan, passwordEntry, options, credits, intro, game, stageClear,
                      betweenStage, stageSelect})
        EXPECT_TRUE(seen.count(state)) << "screen " << state << " never ran";

    // Heap in use when each screen starts. Within a run it rises a little as
    // the libraries fill their caches, and every run starts afresh; a leak
    // would raise the later visits above the earlier ones.
    if (std::getenv("PV_SOAK_TRACE"))
        for (const Visit& v : heapAtVisits) std::printf("%d %zu\n", v.state, v.heap);
    constexpr size_t kSlack = 256 << 10;
    std::map<int, std::vector<size_t>> byScreen;
    for (const Visit& v : heapAtVisits) byScreen[v.state].push_back(v.heap);
    for (const auto& [state, heaps] : byScreen) {
        const size_t half = (heaps.size() + 1) / 2;
        const size_t early = *std::max_element(heaps.begin(), heaps.begin() + half);
        const size_t late = *std::max_element(heaps.begin(), heaps.end());
        EXPECT_LE(late, early + kSlack) << "screen " << state << " over " << heaps.size() << " visits";
        std::printf("screen %2d: %4zu visits, heap at start %8zu first, %8zu highest of the first half, "
                    "%8zu highest\n",
                    state, heaps.size(), heaps.front(), early, late);
    }
    std::printf("soak: %d frames in %d runs, %d screen changes\n", frames, runs, changes);
}

}  // namespace
