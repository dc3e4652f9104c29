// Running the whole program in the test process from a chosen screen, with
// a scripted pad, its debug log and standard error captured.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness.h"
#include "shell/assets.h"
#include "program/screen_loop.h"
#include "shell/globals.h"

struct ProgramRun {
    int status = -1;     // what runGame returned
    std::string log;     // standard output
    std::string errors;  // standard error
    size_t errorLines() const { return std::count(errors.begin(), errors.end(), '\n'); }
};

// Starts the program with `gamestate` at `state` and `currentLevel` at
// `level`, plays `script`, and makes it quit after `maxFrames` frames.
inline ProgramRun runProgramFrom(int state, int level, PadScript& script, int maxFrames) {
    ProgramRun run;
    // The globals as a fresh process has them, when tests share one.
    gamestate = static_cast<GameState>(state);
    currentLevel = level;
    soundOn = musicOn = true;
    volume = kMaxVolume;
    script.install(maxFrames, [] { gamestate = quit; });
    ::testing::internal::CaptureStderr();
    {
        LogCapture capture;
        run.status = runGame();
        run.log = capture.finish();
    }
    run.errors = ::testing::internal::GetCapturedStderr();
    script.uninstall();
    return run;
}

// The log's lines, in order.
inline std::vector<std::string> lines(const std::string& log) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t nl; (nl = log.find('\n', start)) != std::string::npos; start = nl + 1)
        out.push_back(log.substr(start, nl - start));
    if (start < log.size()) out.push_back(log.substr(start));
    return out;
}
