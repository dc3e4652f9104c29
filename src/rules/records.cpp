// The player's records in words: best times with their hints, streaks, the
// share text and the statistics.
#include "rules/records.h"

#include <algorithm>

namespace {

// Turns stored progress into translated text in two stages: progressStatistics folds rooms, codes
// and days into plain numbers, and statisticsLines, with streakLine, puts them into words.
// recordLines and shareText word single results, both ending a time with hintsPhrase. Nothing here
// changes the progress, and the number of the current day comes in from the caller.
const char* const kDifficultyNames[kDifficultyCount] = {N_("easy"), N_("medium"), N_("hard")};

}  // namespace

// The enum's value is the index, so the names must stay in the order of Difficulty.
const char* difficultyName(Difficulty difficulty) { return tr(kDifficultyNames[int(difficulty)]); }

std::string hintsPhrase(int hints) {
    if (hints == kHintsUnknown) return "";
    // TRANSLATORS: after a time, as in "Time: 00:02:37, no hints".
    if (hints == 0) return tr(", no hints");
    // TRANSLATORS: after a time, as in "Best: 00:01:23 with 2 hints".
    return textf(trn(" with %d hint", " with %d hints", hints), hints);
}

std::vector<std::string> recordLines(const RoomRecord& record, const std::string& label) {
    std::vector<std::string> lines;
    if (record.best == kNoTime) return lines;
    const std::string shown = tr(label.c_str());
    lines.push_back(shown + formatTime(record.best) + hintsPhrase(record.hints));
    // A best that took no hints is already the best without hints, so a second line would repeat
    // it. Unknown hints are not 0 and still let the line through.
    if (record.noHintsBest != kNoTime && record.hints != 0)
        lines.push_back(shown + formatTime(record.noHintsBest) + hintsPhrase(0));
    return lines;
}

Streaks streaks(const std::set<long>& daysCleared, long today) {
    Streaks s;
    long run = 0, last = 0;
    for (long day : daysCleared) {
        if (day > today) break;  // a clock set back: days ahead of it do not count
        // Relies on the set's ascending order. Days 10, 11 and 13 give runs of 1, 2 and 1, so
        // longest is 2.
        run = run > 0 && day == last + 1 ? run + 1 : 1;
        last = day;
        s.longest = std::max(s.longest, run);
        // When both days were cleared, today comes later and overwrites yesterday's run with the
        // longer one. If the last cleared day is older than yesterday, current stays 0.
        if (day == today || day == today - 1) s.current = run;
    }
    return s;
}

std::string streakLine(const Streaks& s) {
    // The plural form follows the current run alone, not the longest.
    return textf(trn("Streak: %ld day, longest %ld", "Streak: %ld days, longest %ld", s.current), s.current, s.longest);
}

std::string shareText(const SharedResult& result) {
    std::string text =
        textf(tr("Pentavale room %s (%s)"), result.code.c_str(), difficultyName(codeDifficulty(result.code))) + "\n";
    text += textf(tr("Cleared in %s"), formatTime(result.seconds).c_str()) + hintsPhrase(result.hints) + "\n";
    if (result.streak > 0) text += textf(trn("Streak: %ld day", "Streak: %ld days", result.streak), result.streak) + "\n";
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
        // kNoTime is negative, so no time would ever be shorter than it: the first best needs its
        // own test. On a tie the lower room number stays.
        if (s.fastest == kNoTime || r.best < s.fastest) {
            s.fastest = r.best;
            s.fastestRoom = room;
        }
        if (r.noHintsBest != kNoTime) ++s.clearedWithoutHints;
        // kHintsUnknown is -1 and would lower the sum if added.
        if (r.hints != kHintsUnknown) s.hintsInBests += r.hints;
    }
    for (const auto& [code, best] : progress.codeBest) {
        // The code must be valid before its difficulty is used as an index below.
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
    lines.push_back(textf(tr("Rooms cleared: %d of %d"), s.roomsCleared, kRoomCount));
    if (s.roomsCleared > 0) {
        lines.push_back(textf(tr("Their bests: %s in all"), formatTime(s.roomsTotal).c_str()));
        lines.push_back(textf(tr("Fastest: room %d, %s"), s.fastestRoom, formatTime(s.fastest).c_str()));
        lines.push_back(textf(tr("Hints in their bests: %ld"), s.hintsInBests));
        lines.push_back(textf(tr("Cleared with no hints: %d"), s.clearedWithoutHints));
    }
    lines.push_back(textf(tr("Made rooms: %d easy, %d medium, %d hard"), s.madeCleared[0], s.madeCleared[1],
                          s.madeCleared[2]));
    // Clearings in 0 seconds leave madeTotal at 0, so the counts are tested too.
    if (s.madeTotal > 0 || s.madeCleared[0] + s.madeCleared[1] + s.madeCleared[2] > 0)
        lines.push_back(textf(tr("Their bests: %s in all"), formatTime(s.madeTotal).c_str()));
    lines.push_back(textf(tr("Rooms of the day: %ld"), s.daysCleared));
    lines.push_back(streakLine(s.streaks));
    return lines;
}
