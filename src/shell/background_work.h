// Work the game does beside its frames (a room's ways listed, a room made):
// in slices between two frames, or on a worker thread where the device has
// a second core, the frames then only asking whether it has ended.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "rules/work_limits.h"

// Work done a slice at a time: each call does at most `budget` solver
// placements of it and says whether it is all done.
using WorkSlice = std::function<bool(uint64_t budget)>;

// Slices of `work` (at least one) for up to kWorkMsPerFrame of this frame;
// true once it is all done.
bool workForAFrame(const WorkSlice& work);
// Slices of `work` until it is all done.
void workToEnd(const WorkSlice& work);

// A worker thread that does one job at a time, whole. While it has a job the
// main thread leaves the job's work alone and asks only whether it has
// ended; it joins the thread then. Stopping ends the job between two slices
// and keeps what it has done.
class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread() { stop(); }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Whether the thread does the work, rather than the frames' slices: by
    // default where the device has a second core (never in the browser).
    // Choosing stops the job.
    bool used() const { return onThread; }
    void use(bool thread);
    // What the thread works on (as given to start), or null.
    const void* job() const { return current; }
    // Works on `job`, by `work`, from where it stands, once no other job
    // runs. False, with `why`, when no thread can be started: the thread is
    // then no longer used and the frames do the work.
    bool start(const void* job, WorkSlice work, std::string* why);
    // Joins the thread once its job has ended, all done.
    void collect();
    // Stops the job between two slices and joins the thread.
    void stop();
    // Waits for the job to be all done.
    void finish();

private:
    bool onThread;
    std::thread thread;
    std::atomic<bool> ended{false};
    std::atomic<bool> stopping{false};
    const void* current = nullptr;
};

// Work done once a frame on every screen, after the flip, in a slice short
// enough to keep the frame rate (the play screen's hints list the ways of a
// room this way, ahead of it on the road there, or see to the thread that
// lists them). Null for none.
void setFrameWork(void (*work)());
// The frame work once, as the end of a frame runs it.
void runFrameWork();
