// Times the road's listing as the game runs it: from prepareHints to the
// ways listed, by the worker thread or in the frames' slices, with frames
// of 30 a second that do nothing else. Run in a game folder (reads ./levels):
//   road_bench [--slices] [ROOM...]   (room 36 by default)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "puzzle/hints.h"
#include "shell/background_work.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(1000000 / 30);

}  // namespace

int main(int argc, char** argv) {
    bool slices = false;
    std::vector<int> rooms;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--slices") == 0)
            slices = true;
        else
            rooms.push_back(std::atoi(argv[i]));
    }
    if (rooms.empty()) rooms.push_back(36);
    listHintsOnWorker(!slices);
    std::printf("room lister  ready_ms frames_at_30_a_second\n");
    for (int room : rooms) {
        const auto start = Clock::now();
        prepareHints(room);
        int frames = 0;
        auto frameStart = start;
        while (!waysListed(room)) {
            runFrameWork();  // the end of a frame: the slice, or a look at the worker
            frames++;
            frameStart += kFrame;
            std::this_thread::sleep_until(frameStart);
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::printf("%-4d %-7s %-8.1f %d\n", room, slices ? "slices" : "worker", ms, frames);
        releaseHints();
    }
    return 0;
}
