// How the long work a screen runs beside its frames (a room's ways listed, a
// room made) is cut up, so that no frame waits on it: the game and its
// benchmarks read these.
#pragma once

#include <cstdint>

// Solver placements in one slice, between two looks at the clock (or, on a
// worker thread, at whether to stop): a few milliseconds on the slowest
// handheld, the longest a frame waits for a slice begun or a worker stopped.
constexpr uint64_t kSlicePlacements = 20000;

// Time the slices may take of each frame (of 33 ms at 30 frames a second),
// in milliseconds, where the frames do the work.
constexpr int kWorkMsPerFrame = 10;
