// Background work: slices timed against the frame, the worker thread, and
// the work of every frame.
#include "shell/background_work.h"

#include <chrono>
#include <system_error>

#include "platform/platform.h"

// The work is called before the clock is read, so even a slice longer than the budget gets done
// once a frame. Time is checked only between slices, so a frame can overrun by up to one slice.
bool workForAFrame(const WorkSlice& work) {
    const auto start = std::chrono::steady_clock::now();
    const auto budget = std::chrono::milliseconds(kWorkMsPerFrame);
    bool done = false;
    while (!(done = work(kSlicePlacements)) && std::chrono::steady_clock::now() - start < budget) {
    }
    return done;
}

void workToEnd(const WorkSlice& work) {
    while (!work(kSlicePlacements)) {
    }
}

WorkerThread::WorkerThread() : onThread(platformHasWorkerCore()) {}

void WorkerThread::use(bool thread) {
    stop();
    onThread = thread;
}

// True also comes back while an earlier job still holds the thread, and then the new work is not
// taken; job() tells which one is running.
bool WorkerThread::start(const void* job, WorkSlice work, std::string* why) {
    if (current) return true;
    ended = false;
    stopping = false;
    try {
        thread = std::thread([this, work = std::move(work)] {
            while (!stopping.load(std::memory_order_relaxed) && !work(kSlicePlacements)) {
            }
            // Set when the loop is left, whether done or stopped. The release pairs with the
            // acquire in collect, so the main thread sees all the job wrote.
            ended.store(true, std::memory_order_release);
        });
        current = job;
        return true;
    } catch (const std::system_error& e) {
        *why = e.what();
        onThread = false;
        return false;
    }
}

void WorkerThread::collect() {
    if (current && ended.load(std::memory_order_acquire)) finish();
}

void WorkerThread::stop() {
    // Raised before the join, which would otherwise wait for the whole job.
    stopping = true;
    finish();
}

void WorkerThread::finish() {
    if (thread.joinable()) thread.join();
    current = nullptr;
}

namespace {
void (*frameWork)() = nullptr;
}  // namespace

void setFrameWork(void (*work)()) { frameWork = work; }

void runFrameWork() {
    if (frameWork) frameWork();
}
