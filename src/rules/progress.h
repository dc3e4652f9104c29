// The player's progress as plain data: the furthest point reached, each
// room's best time and the best time of each room made from a code, with the
// text a person can read that keeps them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/room_count.h"

// The longest time the HUD shows, 99:59:59; longer times are kept as this.
constexpr long kLongestTime = 99L * 3600 + 59 * 60 + 59;
constexpr long kNoTime = -1;

struct Progress {
    // 0: nothing yet; k (1..kRoomCount): the game goes on as after room k's password,
    // which is where clearing room k leaves it too.
    int furthest = 0;
    // Seconds of the fastest clearing of room n at best[n - 1]; kNoTime when
    // it was never cleared.
    long best[kRoomCount];
    // Seconds of the fastest clearing of each room made from a code, by code.
    std::map<std::string, long> codeBest;
    // Lines of facts this game does not know ("Key=value", as a newer
    // version writes them), kept as they were, in the file's order.
    std::vector<std::string> other;
    Progress() {
        for (long& b : best) b = kNoTime;
    }
};

// Room `room` (1..kRoomCount) cleared in `seconds`: the furthest point moves on to
// it, and the time becomes its best when there was none or it is shorter.
// True when it did.
bool progressCleared(Progress& progress, int room, long seconds);
// Room `level`'s password typed (1..35): the furthest point moves on to it.
void progressPassword(Progress& progress, int level);
// The room made from `code` cleared in `seconds`: its best as a room's.
bool progressCodeCleared(Progress& progress, const std::string& code, long seconds);

long progressBest(const Progress& progress, int room);
long progressCodeBest(const Progress& progress, const std::string& code);
bool progressAny(const Progress& progress);

// "00:01:23": hours, minutes and seconds, as the HUD shows a room's time.
std::string formatTime(long seconds);

// The progress of two copies of the game, or of the file and this run, as
// one: the furthest point of either, each room's best the better of both,
// and the other lines of both (`newer`'s where both have a line of one key).
// Nothing either holds is lost.
Progress mergeProgress(const Progress& older, const Progress& newer);

// The file's text, one fact a line:
//   Pentavale progress
//   Furthest=12
//   Best1=00:01:23      (one line for each room cleared, in room order)
//   BestLUNARS=00:02:05 (one line for each code's room cleared, in code order)
//   Daily=...           (the other lines, as they were read)
//   End
std::string progressText(const Progress& progress);

// Reads a file's text as a person would: a byte-order mark, carriage
// returns, blanks around a line, a missing last line end, blank lines,
// lines after End and a missing header change nothing; a fact given twice
// counts at its best. `progress` gets every fact that could be read.
// "" when every line was understood, else the lines that were not, each
// named ("line 3: Best1=100:00:00 is not a time from 00:00:00 to 99:59:59"),
// joined by "; ". `nothingRead` is set when no line was understood at all.
std::string readProgressText(const std::string& text, Progress* progress, bool* nothingRead = nullptr);
