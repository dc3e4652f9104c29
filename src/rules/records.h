// What the progress says to the player: a best time with the hints it took,
// the streaks of the room of the day, the text a result is shared as and the
// statistics. Every text of these lines is named here.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "rules/generator.h"
#include "rules/progress.h"
#include "rules/text.h"

// The screens' own words for the records, together, in English: looked up
// (tr) where they are drawn.
namespace recordText {
// TRANSLATORS: before a time, as in "Best: 00:01:23 with 2 hints".
constexpr char best[] = N_("Best: ");            // before a best on stage clear and the past days
// TRANSLATORS: before the time of the room of the day, as in "Done: 00:02:05, no hints".
constexpr char done[] = N_("Done: ");            // before the day's result on More Rooms
constexpr char notDone[] = N_("Not done yet");   // the day's room not cleared today
constexpr char pastDays[] = N_("Past days");     // the entry and its heading
constexpr char statistics[] = N_("Statistics");  // the entry
constexpr char statisticsTitle[] = N_("STATISTICS");
constexpr char copied[] = N_("Copied to the clipboard");  // what came of a share
constexpr char shared[] = N_("Shared");
constexpr char notShared[] = N_("Could not share");
}  // namespace recordText

// "easy", "medium", "hard".
const char* difficultyName(Difficulty difficulty);

// ", no hints", " with 1 hint", " with 3 hints"; "" when not known.
std::string hintsPhrase(int hints);

// The lines of a room's times after `label` ("Best: "): "Best: 00:00:58
// with 3 hints" and, when the best without hints is another clearing,
// "Best: 00:01:23, no hints" under it; none when the room was never cleared.
std::vector<std::string> recordLines(const RoomRecord& record, const std::string& label);

// The days in a row whose room of the day was cleared on its day: the run
// that ends today, or yesterday while today's room waits (0 when neither
// day was cleared), and the longest run of all.
struct Streaks {
    long current = 0;
    long longest = 0;
};
Streaks streaks(const std::set<long>& daysCleared, long today);

// "Streak: 4 days, longest 9"; "Streak: 1 day, longest 1".
std::string streakLine(const Streaks& s);

// The text a made room's result is shared as: the game's name, the code and
// its difficulty, the time, the hints, the streak (when there is one) and a
// link to the room when `address` (the page's, without its fragment) is
// known; nothing of the solution.
struct SharedResult {
    std::string code;
    long seconds = 0;
    int hints = 0;
    long streak = 0;
    std::string address;
};
std::string shareText(const SharedResult& result);

// What the Statistics screen says of a progress.
struct Statistics {
    int roomsCleared = 0;        // rooms of the kRoomCount with a best
    long roomsTotal = 0;         // their bests, added
    int fastestRoom = 0;         // the room of the shortest best, 0 when none
    long fastest = kNoTime;
    int clearedWithoutHints = 0;  // rooms with a best without hints
    long hintsInBests = 0;        // the hints their bests took, where known
    int madeCleared[kDifficultyCount] = {};  // rooms made from codes, by difficulty
    long madeTotal = 0;
    long daysCleared = 0;  // rooms of the day cleared on their day
    Streaks streaks;
};
Statistics progressStatistics(const Progress& progress, long today);
std::vector<std::string> statisticsLines(const Statistics& s);
