// A bounded soak: random pad input over every screen. No crash, every screen
// change one the screen loop allows, memory flat over the visits of each
// screen, and next to nothing kept from one run to the next, at any length.
// PV_SOAK_FRAMES sets the length (100000 frames by default).
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

#include "harness.h"
#include "puzzle/hints.h"
#include "platform/platform.h"
#include "run_program.h"
#include "program/screen_loop.h"
#include "program/screens.h"
#include "rules/room_count.h"
#include "shell/assets.h"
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
    // With the blocks given their own mappings: which allocations get one
    // changes as the C library tunes its threshold to what was freed.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    // Older C libraries (a handheld's glibc 2.31) have only the int-sized one.
    const struct mallinfo info = mallinfo();
    return static_cast<unsigned>(info.uordblks) + static_cast<unsigned>(info.hblkhd);
#endif
}

// The screen change from `from` to `to` is one the table of screens allows.
bool allowed(int from, int to) {
    for (const Screen& s : kScreens)
        if (s.state == from && (s.leadsTo & (1u << to))) return true;
    return false;
}

// The name of the screens of a value, for the messages.
const char* nameOf(int state) {
    const Screen* s = screenFor(state, 1);
    return s ? s->name : "none";
}

constexpr int kRooms = kRoomCount;

// The rooms whose hints' lists are kept, at most two (the room played and
// the next); 0 for none.
struct Listed {
    int rooms[2] = {0, 0};
};
Listed listedRooms() {
    Listed listed;
    int n = 0;
    for (int room = 1; room <= kRooms && n < 2; ++room)
        if (waysListed(room)) listed.rooms[n++] = room;
    return listed;
}

// The music track last started; a playing track holds its decoder's state.
int lastTrack = -1;
void noteAudio(const char* kind, int slot) {
    if (kind[0] == 'm') lastTrack = slot;
}
int trackPlaying() { return Mix_PlayingMusic() ? lastTrack : -1; }

// The hints list a room's ways on a worker thread, or a slice of each frame
// for as long as the clock allows. The soak lists them to the end at every
// frame, so that what is kept, and with it the heap, does not depend on the
// machine's speed.
void finishListing() { finishHintsListing(); }

struct Visit {
    int state;
    size_t heap;  // in use when the screen starts, above the heap when its run started
    Listed listed;
    int track;  // the music playing, -1 for none
};
std::vector<Visit> visits;
size_t runStart = 0;
void recordVisit(int state) {
    // The screen loop has just set the road's listing going: it is done
    // first, so that the lists kept say what the heap holds.
    finishListing();
    const size_t heap = heapInUse();
    visits.push_back({state, heap > runStart ? heap - runStart : 0, listedRooms(), trackPlaying()});
}

// The heap at the starts of one screen with the same lists kept and the
// same music playing. Held in static storage: the test's own records stay
// out of the heap it measures.
struct Figures {
    size_t visits = 0;
    size_t firstVisits = 0;  // the highest of its first kFirstVisits
    size_t highest = 0;
};
constexpr size_t kFirstVisits = 3;
constexpr int kStates = gameStateCount;
Figures figures[kStates][music::count + 1][kRooms + 1][kRooms + 1];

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
    // Where each run starts: every screen (in a room where it shows one),
    // then the story at each of its levels, the walks and the rooms at
    // levels spread over the game.
    std::vector<std::pair<int, int>> starts;
    for (const Screen& s : kScreens) starts.push_back({s.state, (s.road & aRoom) ? 1 : 0});
    const std::pair<int, int> more[] = {
        {oldMan, 11},      {game, 12},         {betweenStage, 11}, {oldMan, 35}, {game, 36},
        {stageClear, 36},  {betweenStage, 35}, {oldMan, 36},       {game, 17},   {betweenStage, 8},
    };
    starts.insert(starts.end(), std::begin(more), std::end(more));
    setScreenObserver(recordVisit);
    setAudioObserver(noteAudio);
    visits.reserve(kFramesPerRun + 1);  // a screen lasts a frame at least: no growth while measured
    RandomPad pad(20240611);
    int frames = 0, runs = 0, changes = 0;
    bool seen[kStates] = {};
    size_t secondRunStart = 0;
    const bool trace = std::getenv("PV_SOAK_TRACE") != nullptr;
    while (frames < total) {
        const auto start = starts[runs % starts.size()];
        visits.clear();
        runStart = heapInUse();
        if (runs == 1) secondRunStart = runStart;
        PadScript script;
        script.onFrame([&](int) {
            pad.frame();
            finishListing();
        });
        const ProgramRun run =
            runProgramFrom(start.first, start.second, script, std::min(kFramesPerRun, total - frames));
        ++runs;
        frames += script.frames();
        ASSERT_EQ(run.status, 0);
        ASSERT_EQ(run.errors, "") << "run " << runs;
        for (size_t i = 0; i + 1 < visits.size(); ++i) {
            ++changes;
            EXPECT_TRUE(allowed(visits[i].state, visits[i + 1].state))
                << "run " << runs << ": from " << nameOf(visits[i].state) << " to " << nameOf(visits[i + 1].state);
        }
        for (const Visit& v : visits) {
            ASSERT_TRUE(v.state >= 0 && v.state < kStates);
            seen[v.state] = true;
            Figures& f = figures[v.state][v.track + 1][v.listed.rooms[0]][v.listed.rooms[1]];
            if (f.visits++ < kFirstVisits) f.firstVisits = std::max(f.firstVisits, v.heap);
            f.highest = std::max(f.highest, v.heap);
            if (trace)
                std::printf("%d %d %d %d %zu\n", v.state, v.listed.rooms[0], v.listed.rooms[1], v.track,
                            v.heap);
        }
        if (script.frames() == 0) break;  // nothing ran: stop rather than loop
    }
    setScreenObserver(nullptr);
    setAudioObserver(nullptr);

    for (const Screen& s : kScreens) EXPECT_TRUE(seen[s.state]) << "screen " << s.name << " never ran";

    // Every run starts afresh and ends through the full shutdown; what the
    // heap keeps from one run to the next is SDL's own few hundred bytes a
    // start and stop. (The first run is left out: it makes what a process
    // makes once.) A picture or a room's list left behind would be far more.
    constexpr size_t kKeptPerRun = 1024;
    if (runs > 2) {
        const size_t end = heapInUse();
        const size_t kept = end > secondRunStart ? (end - secondRunStart) / (runs - 1) : 0;
        EXPECT_LE(kept, kKeptPerRun) << "bytes kept from one run to the next, on average";
        std::printf("soak: %zu bytes kept a run on average\n", kept);
    }

    // The heap when each screen starts, above where its run started, against
    // the first visits of the same screen with the same hints' lists kept.
    // It still varies by up to half a megabyte with the libraries' state: the
    // audio thread decodes the music in real time, and their caches fill.
    // A screen that kept what it allocates would rise above its first
    // visits in every run, and the bytes kept from run to run would show it.
    constexpr size_t kSlack = 1 << 20;
    for (int state = 0; state < kStates; ++state) {
        size_t count = 0, kinds = 0, lowest = SIZE_MAX, highest = 0, rise = 0;
        for (int track = -1; track < music::count; ++track)
            for (int a = 0; a <= kRooms; ++a)
                for (int b = 0; b <= kRooms; ++b) {
                    const Figures& f = figures[state][track + 1][a][b];
                    if (f.visits == 0) continue;
                    EXPECT_LE(f.highest, f.firstVisits + kSlack)
                        << "screen " << nameOf(state) << " with the lists of rooms " << a << " and " << b
                        << " kept and track " << track << " playing, over " << f.visits << " visits";
                    count += f.visits;
                    ++kinds;
                    lowest = std::min(lowest, f.firstVisits);
                    highest = std::max(highest, f.highest);
                    rise = std::max(rise, f.highest > f.firstVisits ? f.highest - f.firstVisits : 0);
                }
        if (count > 0)
            std::printf("screen %2d: %5zu visits, %3zu kinds of lists and music, heap above the run's start %9zu to "
                        "%9zu, at most %7zu above its first visits\n",
                        state, count, kinds, lowest, highest, rise);
    }
    std::printf("soak: %d frames in %d runs, %d screen changes\n", frames, runs, changes);
}

}  // namespace
