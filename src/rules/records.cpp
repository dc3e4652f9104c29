// The player's records in words: best times with their hints, streaks, the
// share text and the statistics.
#include "rules/records.h"

#include <algorithm>

namespace {

const char* const kDifficultyNames[kDifficultyCount] = {"easy", "medium", "hard"};

// "1 day", "4 days".
std::string count(long n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

}  // namespace

const char* difficultyName(Difficulty difficulty) { return kDifficultyNames[int(difficulty)]; }

std::string hintsPhrase(int hints) {
    if (hints == kHintsUnknown) return "";
    if (hints == 0) return ", no hints";
    return " with " + count(hints, "hint", "hints");
}

std::vector<std::string> recordLines(const RoomRecord& record, const std::string& label) {
    std::vector<std::string> lines;
    if (record.best == kNoTime) return lines;
    lines.push_back(label + formatTime(record.best) + hintsPhrase(record.hints));
    if (record.noHintsBest != kNoTime && record.hints != 0)
        lines.push_back(label + formatTime(record.noHintsBest) + hintsPhrase(0));
    return lines;
}

Streaks streaks(const std::set<long>& daysCleared, long today) {
    Streaks s;
    long run = 0, last = 0;
    for (long day : daysCleared) {
        if (day > today) break;  // a clock set back: days ahead of it do not count
        run = run > 0 && day == last + 1 ? run + 1 : 1;
        last = day;
        s.longest = std::max(s.longest, run);
        if (day == today || day == today - 1) s.current = run;
    }
    return s;
}

std::string streakLine(const Streaks& s) {
    return "Streak: " + count(s.current, "day", "days") + ", longest " + std::to_string(s.longest);
}

std::string shareText(const SharedResult& result) {
    std::string text = "Pentavale room " + result.code + " (" + difficultyName(codeDifficulty(result.code)) + ")\n";
    text += "Cleared in " + formatTime(result.seconds) + hintsPhrase(result.hints) + "\n";
    if (result.streak > 0) text += "Streak: " + count(result.streak, "day", "days") + "\n";
    if (!result.address.empty()) text += result.address + "#room=" + result.code + "\n";
    return text;
}

Statistics progressStatistics(const Progress& progress, long today) {
    Statistics s;
    for (int room = 1; room <= kRoomCount; ++room) {
        const RoomRecord r = progressRecord(progress, room);
        if (r.best == kNoTime) continue;
        ++s.roomsCleared;
        s.roomsTotal += r.best;
        if (s.fastest == kNoTime || r.best < s.fastest) {
            s.fastest = r.best;
            s.fastestRoom = room;
        }
        if (r.noHintsBest != kNoTime) ++s.clearedWithoutHints;
        if (r.hints != kHintsUnknown) s.hintsInBests += r.hints;
    }
    for (const auto& [code, best] : progress.codeBest) {
        if (best == kNoTime || !isRoomCode(code)) continue;
        ++s.madeCleared[int(codeDifficulty(code))];
        s.madeTotal += best;
    }
    s.daysCleared = long(progress.daysCleared.size());
    s.streaks = streaks(progress.daysCleared, today);
    return s;
}

std::vector<std::string> statisticsLines(const Statistics& s) {
    std::vector<std::string> lines;
    lines.push_back("Rooms cleared: " + std::to_string(s.roomsCleared) + " of " + std::to_string(kRoomCount));
    if (s.roomsCleared > 0) {
        lines.push_back("Their bests: " + formatTime(s.roomsTotal) + " in all");
        lines.push_back("Fastest: room " + std::to_string(s.fastestRoom) + ", " + formatTime(s.fastest));
        lines.push_back("Hints in their bests: " + std::to_string(s.hintsInBests));
        lines.push_back("Cleared with no hints: " + std::to_string(s.clearedWithoutHints));
    }
    lines.push_back("Made rooms: " + std::to_string(s.madeCleared[0]) + " easy, " + std::to_string(s.madeCleared[1]) +
                    " medium, " + std::to_string(s.madeCleared[2]) + " hard");
    if (s.madeTotal > 0 || s.madeCleared[0] + s.madeCleared[1] + s.madeCleared[2] > 0)
        lines.push_back("Their bests: " + formatTime(s.madeTotal) + " in all");
    lines.push_back("Rooms of the day: " + std::to_string(s.daysCleared));
    lines.push_back(streakLine(s.streaks));
    return lines;
}
