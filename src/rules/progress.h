// The player's progress as plain data: the furthest point reached, each
// room's best time with the hints it took and its best without hints, the
// same for each room made from a code, and the days whose room of the day
// was cleared on its day, with the text a person can read that keeps them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/room_count.h"

// The longest time the HUD shows, 99:59:59; longer times are kept as this.
constexpr long kLongestTime = 99L * 3600 + 59 * 60 + 59;
constexpr long kNoTime = -1;
// No day: a made room that is not the room of the day.
constexpr long kNoDay = -1000000000L;
// The hints of a best kept before the game counted them.
constexpr int kHintsUnknown = -1;
// The most hints a best says: more are kept as this.
constexpr int kMostHintsKept = 999;

struct Progress {
    // 0: nothing yet; k (1..kRoomCount): the game goes on as after room k's password,
    // which is where clearing room k leaves it too.
    int furthest = 0;
    // Seconds of the fastest clearing of room n at best[n - 1]; kNoTime when
    // it was never cleared.
    long best[kRoomCount];
    // Seconds of the fastest clearing of each room made from a code, by code.
    std::map<std::string, long> codeBest;
    // The hints (L marks and R counts) the clearing of each best took, at
    // bestHints[n - 1] and by code; kHintsUnknown (or no entry) when not known.
    int bestHints[kRoomCount];
    std::map<std::string, int> codeBestHints;
    // Seconds of the fastest clearing that took no hint, kept apart from the
    // best: kNoTime (or no entry) when there is none.
    long noHintsBest[kRoomCount];
    std::map<std::string, long> codeNoHintsBest;
    // The days (UTC, counted from 1970-01-01 as 0) whose room of the day was
    // cleared on that day: the streaks.
    std::set<long> daysCleared;
    // Lines of facts this game does not know ("Key=value", as a newer
    // version writes them), kept as they were, in the file's order.
    std::vector<std::string> other;
    Progress() {
        for (long& b : best) b = kNoTime;
        for (int& h : bestHints) h = kHintsUnknown;
        for (long& b : noHintsBest) b = kNoTime;
    }
};

// A room's times as the screens show them.
struct RoomRecord {
    long best = kNoTime;           // the fastest clearing, hints or not
    int hints = kHintsUnknown;     // the hints that one took
    long noHintsBest = kNoTime;    // the fastest clearing with no hint
};

// Room `room` (1..kRoomCount) cleared in `seconds` with `hints` hints: the
// furthest point moves on to it, and the time becomes its best when there
// was none, it is shorter, or as short with fewer hints (true then); with no
// hint it is also the best without hints when shorter.
bool progressCleared(Progress& progress, int room, long seconds, int hints = 0);
// Room `level`'s password typed (1..kRoomCount - 1, the last room having
// none): the furthest point moves on to it.
void progressPassword(Progress& progress, int level);
// The room made from `code` cleared in `seconds`: its best as a room's.
bool progressCodeCleared(Progress& progress, const std::string& code, long seconds, int hints = 0);
// Day `day`'s room of the day cleared on its day.
void progressDayCleared(Progress& progress, long day);

long progressBest(const Progress& progress, int room);
long progressCodeBest(const Progress& progress, const std::string& code);
bool progressAny(const Progress& progress);
RoomRecord progressRecord(const Progress& progress, int room);
RoomRecord progressCodeRecord(const Progress& progress, const std::string& code);

// "00:01:23": hours, minutes and seconds, as the HUD shows a room's time.
std::string formatTime(long seconds);

// "2027-01-03": the day's date.
std::string formatDay(long day);

// The progress of two copies of the game, or of the file and this run, as
// one: the furthest point of either; for each room and code the better best
// (the shorter, or as short with fewer hints, hints not known counting as
// more) taken with its own hints, and the shorter best without hints; the
// days of both; and the other lines of both (`newer`'s where both have a
// line of one key). Nothing either holds is lost.
Progress mergeProgress(const Progress& older, const Progress& newer);

// The file's text, one fact a line:
//   Pentavale progress
//   Furthest=12
//   Best1=00:01:23      (one line for each room cleared, in room order,
//   Hints1=2             each followed by the hints of that best when known
//   NoHints1=00:01:40    and by the best without hints when there is one)
//   BestLUNARS=00:02:05 (the same for each code's room cleared, in code order)
//   HintsLUNARS=0
//   NoHintsLUNARS=00:02:05
//   Streak2026-12-30=5  (each run of days in a row whose room of the day was
//                        cleared on its day: its first day and its length)
//   Daily=...           (the other lines, as they were read)
//   End
// A file from before the hints and the days were kept is read as it is:
// its bests' hints are not known.
std::string progressText(const Progress& progress);

// Reads a file's text as a person would: a byte-order mark, carriage
// returns, blanks around a line, a missing last line end, blank lines,
// lines after End and a missing header change nothing; a fact given twice
// counts at its best, a Best line always with the Hints line after it (or,
// before any Best line of that room, before it), and days given twice count
// once. `progress` gets every fact that could be read.
// "" when every line was understood, else the lines that were not, each
// named ("line 3: Best1=100:00:00 is not a time from 00:00:00 to 99:59:59"),
// joined by "; ". `nothingRead` is set when no line was understood at all.
std::string readProgressText(const std::string& text, Progress* progress, bool* nothingRead = nullptr);
