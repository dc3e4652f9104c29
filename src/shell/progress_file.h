// The player's progress kept in kProgressName beside the settings file:
// read at start-up; at each change read again under its lock, merged with
// this run's and written whole, so copies of the game running at once keep
// everything either made.
#pragma once

#include <string>

#include "rules/progress.h"

// The progress of this run, as read at start-up and changed since (and, at
// each save, merged with what other copies saved meanwhile).
extern Progress progress;

// kProgressName in the folder of the settings file `settingsPath`, "" when
// there is none.
std::string progressFileBeside(const std::string& settingsPath);

// Keeps the progress in `path` from now on ("" keeps none: nothing is read
// or written).
void setProgressFile(const std::string& path);

// Reads the file into `progress`. A missing file is no progress; lines it
// does not understand are named in one line on standard error and skipped,
// the rest is read; one that cannot be read is said and counts as none.
// A file with lines not understood is renamed aside at the next save.
void loadProgress();

// The progress file `oldPath` of a folder the game can no longer write
// ("" for none): loadProgress merges it into the kept one, with one line
// saying so when it adds anything.
void setProgressLeftBehind(const std::string& oldPath);

// Room `room` cleared in `seconds` with `hints` hints; saved. True when the
// time is its new best.
bool keepRoomCleared(int room, long seconds, int hints = 0);
// The room made from `code` cleared in `seconds` with `hints` hints, and
// when it was the room of day `day` (else kNoDay) that day counts for the
// streak; saved. True when the time is its new best.
bool keepCodeCleared(const std::string& code, long seconds, int hints = 0, long day = kNoDay);
// Room `level`'s password typed; saved.
void keepPasswordTyped(int level);
