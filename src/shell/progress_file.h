// The player's progress kept in "progress.dat" beside the settings file:
// read at start-up, written whole when a room is cleared or a password typed.
#pragma once

#include <string>

#include "rules/progress.h"

// The progress of this run, as read at start-up and changed since.
extern Progress progress;

// "progress.dat" in the folder of the settings file `settingsPath`, "" when
// there is none.
std::string progressFileBeside(const std::string& settingsPath);

// Keeps the progress in `path` from now on ("" keeps none: nothing is read
// or written).
void setProgressFile(const std::string& path);

// Reads the file into `progress`. A missing file is no progress; one that
// cannot be read, is cut short or is not progress is said in one line on
// standard error and counts as none.
void loadProgress();

// Room `room` cleared in `seconds` with `hints` hints; saved. True when the
// time is its new best.
bool keepRoomCleared(int room, long seconds, int hints = 0);
// The room made from `code` cleared in `seconds` with `hints` hints, and
// when it was the room of day `day` (else kNoDay) that day counts for the
// streak; saved. True when the time is its new best.
bool keepCodeCleared(const std::string& code, long seconds, int hints = 0, long day = kNoDay);
// Room `level`'s password typed; saved.
void keepPasswordTyped(int level);
