// The player's progress as plain data: the furthest point reached, each
// room's best time and the best time of each room made from a code, with the
// text a person can read that keeps them.
#pragma once

#include <map>
#include <string>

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

// The file's text, one fact a line:
//   Pentavale progress
//   Furthest=12
//   Best1=00:01:23      (one line for each room cleared, in room order)
//   BestLUNARS=00:02:05 (one line for each code's room cleared, in code order)
//   End
std::string progressText(const Progress& progress);

// Reads a whole file's text. "" when it is that form whole (blank lines,
// carriage returns before the line ends and the Best lines in any order
// allowed); else why not, naming the line, and `progress` is no progress.
std::string readProgressText(const std::string& text, Progress* progress);
