// The progress rules and the text of the progress file.
#include "rules/progress.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "rules/data_file.h"
#include "rules/generator.h"

namespace {

const char kHeader[] = "Pentavale progress";
const char kEnd[] = "End";

// A hundred years of rooms of the day: more is no player's file, and the
// days read stay few.
constexpr long kMostDays = 36525;

bool validRoom(int room) { return room >= 1 && room <= kRoomCount; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A time kept as a best, or false when `best` holds a shorter one already.
bool keepBest(long& best, long seconds) {
    seconds = std::clamp(seconds, 0L, kLongestTime);
    if (best != kNoTime && best <= seconds) return false;
    best = seconds;
    return true;
}

// The hints of a best as they rank: one of hints not known counts as more
// than any known.
long hintsRank(int hints) { return hints == kHintsUnknown ? kMostHintsKept + 1L : hints; }

// Whether a best with its hints beats another: it is there and the other is
// not, it is shorter, or as short with fewer hints. A best and its hints
// always go together.
bool betterBest(long time, int hints, long thanTime, int thanHints) {
    if (time == kNoTime) return false;
    if (thanTime == kNoTime) return true;
    if (time != thanTime) return time < thanTime;
    return hintsRank(hints) < hintsRank(thanHints);
}

// A clearing kept as the best with its hints when it beats it; a best of
// unknown hints takes the hints of a clearing as short (no better for
// that). With no hint it is kept as the best without hints too. True when
// the best became better.
bool keepClearing(long& best, int& bestHints, long& noHints, long seconds, int hints) {
    hints = std::clamp(hints, 0, kMostHintsKept);
    if (hints == 0) keepBest(noHints, seconds);
    const long time = std::clamp(seconds, 0L, kLongestTime);
    if (!betterBest(time, hints, best, bestHints)) return false;
    const bool better = !(best == time && bestHints == kHintsUnknown);
    best = time;
    bestHints = hints;
    return better;
}

// Of two records of one room, the better best with its own hints and the
// shorter best without hints: what either kept. `b`'s best on a tie.
RoomRecord betterRecord(const RoomRecord& a, const RoomRecord& b) {
    RoomRecord r = betterBest(a.best, a.hints, b.best, b.hints) ? a : b;
    r.noHintsBest = b.noHintsBest;
    if (a.noHintsBest != kNoTime) keepBest(r.noHintsBest, a.noHintsBest);
    return r;
}

// A code's room's record set whole (an entry only for what is known).
void setCodeRecord(Progress& progress, const std::string& code, const RoomRecord& r) {
    auto set = [&code](auto& map, auto value, auto none) {
        if (value == none)
            map.erase(code);
        else
            map[code] = value;
    };
    set(progress.codeBest, r.best, kNoTime);
    set(progress.codeBestHints, r.hints, kHintsUnknown);
    set(progress.codeNoHintsBest, r.noHintsBest, kNoTime);
}

// Days from 1970-01-01 of a date of the proleptic Gregorian calendar.
long daysFromDate(long year, int month, int day) {
    year -= month <= 2;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// A decimal number of 1 to `most` digits, no sign.
bool readDigits(const std::string& text, size_t most, long* number) {
    if (text.empty() || text.size() > most) return false;
    long n = 0;
    for (char c : text) {
        if (!isDigit(c)) return false;
        n = n * 10 + (c - '0');
    }
    *number = n;
    return true;
}

// A count of days: 1 to 5 digits.
bool readCount(const std::string& text, long* count) { return readDigits(text, 5, count); }

// 1 to 3 digits: rooms, points and hints are small.
bool readSmallNumber(const std::string& text, int* number) {
    long n;
    if (!readDigits(text, 3, &n)) return false;
    *number = int(n);
    return true;
}

// "yyyy-mm-dd", a day that the calendar has.
bool readDay(const std::string& text, long* day) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    long year, month, date;
    if (!readDigits(text.substr(0, 4), 4, &year) || !readDigits(text.substr(5, 2), 2, &month) ||
        !readDigits(text.substr(8, 2), 2, &date))
        return false;
    if (month < 1 || month > 12 || date < 1 || date > 31) return false;
    *day = daysFromDate(year, int(month), int(date));
    return formatDay(*day) == text;  // the 31st of a shorter month is no day
}

// "hh:mm:ss" with two digits each, minutes and seconds below 60.
bool readTime(const std::string& text, long* seconds) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return false;
    long parts[3];
    for (int i = 0; i < 3; ++i) {
        const char high = text[i * 3], low = text[i * 3 + 1];
        if (!isDigit(high) || !isDigit(low)) return false;
        parts[i] = (high - '0') * 10 + (low - '0');
    }
    if (parts[1] >= 60 || parts[2] >= 60) return false;
    *seconds = parts[0] * 3600 + parts[1] * 60 + parts[2];
    return true;
}

// The file's lines, without their line ends, a byte-order mark, carriage
// returns or the blanks around them; the last needs no line end.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = text.compare(0, 3, "\xef\xbb\xbf") == 0 ? 3 : 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        size_t first = start, last = end;
        auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
        while (first < last && blank(text[first])) ++first;
        while (last > first && blank(text[last - 1])) --last;
        lines.push_back(text.substr(first, last - first));
        start = end + 1;
    }
    return lines;
}

std::string atLine(size_t index, const std::string& why) { return "line " + std::to_string(index + 1) + ": " + why; }

// The name of a fact of a newer version: letters, digits and '_'.
bool isKey(const std::string& key) {
    if (key.empty()) return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '_')) return false;
    return true;
}

std::string keyOf(const std::string& line) { return line.substr(0, line.find('=')); }

std::string notAFact(const std::string& line) { return "\"" + shownText(line) + "\" is no fact of progress"; }

// A Best or Hints line of one room or code, kept until the file is read so
// that each Hints line goes with its own Best line, however many there are.
struct BestLine {
    size_t line;
    bool hints;  // a Hints line, else a Best line
    bool read;   // its value was understood
    long value;  // the time or the hints
};

// What the lines read so far hold beyond `Progress`'s own facts.
struct Reading {
    Progress* progress = nullptr;
    // The Best and Hints lines of each room ("12") and code, in file order.
    std::map<std::string, std::vector<BestLine>> bestLines;
    // The days of the Streak lines as runs, each first day to its last,
    // joined where they meet; and how many days they hold.
    std::map<long, long> runs;
    long days = 0;
    // The lines not understood, by line.
    std::vector<std::pair<size_t, std::string>> faults;
};

// "Streak2026-12-30=5": five days from that one, each day's room cleared on
// its day. Runs may overlap (a line twice): the days count once.
std::string readStreak(const std::string& key, const std::string& value, Reading* reading) {
    long first, length;
    if (!readDay(key.substr(6), &first)) return shownText(key) + " does not name a day as Streak2027-01-03";
    if (!readCount(value, &length) || length < 1 || length > kMostDays)
        return key + "=" + shownText(value) + " is not a number of days of 1.." + std::to_string(kMostDays);
    long last = first + length - 1, days = reading->days + length;
    // The runs this one touches become one.
    auto run = reading->runs.upper_bound(first);
    if (run != reading->runs.begin() && std::prev(run)->second >= first - 1) --run;
    auto end = run;
    for (; end != reading->runs.end() && end->first <= last + 1; ++end) {
        first = std::min(first, end->first);
        last = std::max(last, end->second);
        days -= end->second - end->first + 1;
    }
    days -= length - (last - first + 1);
    if (days > kMostDays) return "the Streak lines count more than " + std::to_string(kMostDays) + " days";
    reading->runs.erase(run, end);
    reading->runs[first] = last;
    reading->days = days;
    return "";
}

// "Best12=...", "Hints12=...", "NoHints12=..." and the same of a code.
std::string readBestLine(const std::string& line, const std::string& key, const std::string& value,
                         Reading* reading, size_t index) {
    const char* const kinds[] = {"Best", "Hints", "NoHints"};
    int kind = 0;
    while (kind < 3 && key.compare(0, std::strlen(kinds[kind]), kinds[kind]) != 0) ++kind;
    const std::string of = kind < 3 ? key.substr(std::strlen(kinds[kind])) : "";
    int room = 0;
    const bool code = isRoomCode(of);
    if (kind == 3 || (!code && !readSmallNumber(of, &room))) return notAFact(line);
    if (!code && !validRoom(room)) return key + " is not a room of 1.." + std::to_string(kRoomCount);
    const std::string name = code ? of : std::to_string(room);
    Progress& progress = *reading->progress;
    long number;
    std::string why;
    if (kind == 1) {
        int hints;
        if (readSmallNumber(value, &hints))
            number = hints;
        else
            why = key + "=" + shownText(value) + " is not a number of hints of 0.." + std::to_string(kMostHintsKept);
    } else if (!readTime(value, &number)) {
        why = key + "=" + shownText(value) + " is not a time from 00:00:00 to 99:59:59";
    }
    if (kind == 2) {
        if (why.empty())
            keepBest(code ? progress.codeNoHintsBest.emplace(of, kNoTime).first->second
                          : progress.noHintsBest[room - 1],
                     number);
        return why;
    }
    reading->bestLines[name].push_back({index, kind == 1, why.empty(), why.empty() ? number : 0});
    return why;
}

// One line of facts into `reading`; "" when it was understood, else why not.
std::string readFact(const std::string& line, Reading* reading, size_t index) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return notAFact(line);
    const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
    Progress* read = reading->progress;
    if (key == "Furthest") {
        int point;
        if (!readSmallNumber(value, &point) || point > kRoomCount)
            return "Furthest=" + shownText(value) + " is not a point of 0.." + std::to_string(kRoomCount);
        read->furthest = std::max(read->furthest, point);
        return "";
    }
    if (key.compare(0, 6, "Streak") == 0) return readStreak(key, value, reading);
    if (key.compare(0, 4, "Best") == 0 || key.compare(0, 5, "Hints") == 0 || key.compare(0, 7, "NoHints") == 0)
        return readBestLine(line, key, value, reading, index);
    if (!isKey(key)) return notAFact(line);
    for (char c : value)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return notAFact(line);
    // A newer version's fact: kept as it is, once a key.
    for (std::string& kept : read->other)
        if (keyOf(kept) == key) {
            kept = line;
            return "";
        }
    read->other.push_back(line);
    return "";
}

// The Best and Hints lines of a room or code as its best: each Hints line
// goes with the Best line before it (or, before any, the one after it); a
// Best line given twice, or its hints, count at their best, a Best always
// with its own hints.
void keepBestLines(const std::string& of, const std::vector<BestLine>& lines, Reading* reading) {
    std::vector<int> hintsOf(lines.size(), kHintsUnknown);
    // The Best line the next Hints line goes with: before any, the first.
    size_t best = 0;
    while (best < lines.size() && lines[best].hints) ++best;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].hints) {
            best = i;
            continue;
        }
        const size_t with = best;
        const std::string key = "Hints" + of;
        if (with == lines.size()) {
            if (lines[i].read) reading->faults.push_back({lines[i].line, key + " has no Best" + of + " line"});
        } else if (lines[i].read && !lines[with].read) {
            reading->faults.push_back({lines[i].line, key + " goes with a Best" + of + " line not understood"});
        } else if (lines[i].read && hintsRank(int(lines[i].value)) < hintsRank(hintsOf[with])) {
            hintsOf[with] = int(lines[i].value);
        }
    }
    RoomRecord record;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].hints && lines[i].read && betterBest(lines[i].value, hintsOf[i], record.best, record.hints)) {
            record.best = lines[i].value;
            record.hints = hintsOf[i];
        }
    Progress& progress = *reading->progress;
    if (isRoomCode(of)) {
        record.noHintsBest = progressCodeRecord(progress, of).noHintsBest;
        setCodeRecord(progress, of, record);
    } else {
        const int room = std::stoi(of);
        progress.best[room - 1] = record.best;
        progress.bestHints[room - 1] = record.hints;
    }
}

}  // namespace

bool progressCleared(Progress& progress, int room, long seconds, int hints) {
    if (!validRoom(room)) return false;
    progress.furthest = std::max(progress.furthest, room);
    return keepClearing(progress.best[room - 1], progress.bestHints[room - 1], progress.noHintsBest[room - 1], seconds,
                        hints);
}

bool progressCodeCleared(Progress& progress, const std::string& code, long seconds, int hints) {
    if (!isRoomCode(code)) return false;
    long& best = progress.codeBest.emplace(code, kNoTime).first->second;
    int& bestHints = progress.codeBestHints.emplace(code, kHintsUnknown).first->second;
    long noHints = progressCodeRecord(progress, code).noHintsBest;
    const bool better = keepClearing(best, bestHints, noHints, seconds, hints);
    if (noHints != kNoTime) progress.codeNoHintsBest[code] = noHints;
    return better;
}

void progressDayCleared(Progress& progress, long day) { progress.daysCleared.insert(day); }

void progressPassword(Progress& progress, int level) {
    if (validRoom(level)) progress.furthest = std::max(progress.furthest, level);
}

long progressBest(const Progress& progress, int room) { return validRoom(room) ? progress.best[room - 1] : kNoTime; }

long progressCodeBest(const Progress& progress, const std::string& code) {
    const auto found = progress.codeBest.find(code);
    return found == progress.codeBest.end() ? kNoTime : found->second;
}

bool progressAny(const Progress& progress) { return progress.furthest > 0; }

RoomRecord progressRecord(const Progress& progress, int room) {
    if (!validRoom(room)) return RoomRecord();
    return {progress.best[room - 1], progress.bestHints[room - 1], progress.noHintsBest[room - 1]};
}

RoomRecord progressCodeRecord(const Progress& progress, const std::string& code) {
    RoomRecord record;
    record.best = progressCodeBest(progress, code);
    const auto hints = progress.codeBestHints.find(code);
    if (hints != progress.codeBestHints.end()) record.hints = hints->second;
    const auto noHints = progress.codeNoHintsBest.find(code);
    if (noHints != progress.codeNoHintsBest.end()) record.noHintsBest = noHints->second;
    return record;
}

std::string formatDay(long day) {
    // The civil date of a day count (the inverse of daysFromDate).
    day += 719468;
    const long era = (day >= 0 ? day : day - 146096) / 146097;
    const long dayOfEra = day - era * 146097;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long m = (5 * dayOfYear + 2) / 153;
    const int dayOfMonth = int(dayOfYear - (153 * m + 2) / 5 + 1);
    const int month = int(m < 10 ? m + 3 : m - 9);
    const long year = yearOfEra + era * 400 + (month <= 2);
    char text[32];
    std::snprintf(text, sizeof text, "%04ld-%02d-%02d", year, month, dayOfMonth);
    return text;
}

std::string formatTime(long seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(seconds / 3600), int((seconds % 3600) / 60),
                  int(seconds % 60));
    return text;
}

Progress mergeProgress(const Progress& older, const Progress& newer) {
    Progress merged = newer;
    merged.furthest = std::max(older.furthest, newer.furthest);
    for (int room = 1; room <= kRoomCount; ++room) {
        const RoomRecord r = betterRecord(progressRecord(older, room), progressRecord(newer, room));
        merged.best[room - 1] = r.best;
        merged.bestHints[room - 1] = r.hints;
        merged.noHintsBest[room - 1] = r.noHintsBest;
    }
    std::set<std::string> codes;
    for (const Progress* p : {&older, &newer}) {
        for (const auto& kept : p->codeBest) codes.insert(kept.first);
        for (const auto& kept : p->codeBestHints) codes.insert(kept.first);
        for (const auto& kept : p->codeNoHintsBest) codes.insert(kept.first);
    }
    for (const std::string& code : codes)
        setCodeRecord(merged, code, betterRecord(progressCodeRecord(older, code), progressCodeRecord(newer, code)));
    merged.daysCleared.insert(older.daysCleared.begin(), older.daysCleared.end());
    for (const std::string& line : older.other) {
        bool there = false;
        for (const std::string& kept : newer.other) there = there || keyOf(kept) == keyOf(line);
        if (!there) merged.other.push_back(line);
    }
    return merged;
}

std::string progressText(const Progress& progress) {
    std::string text = std::string(kHeader) + "\nFurthest=" + std::to_string(progress.furthest) + "\n";
    // A room's lines together: its best, that best's hints, its best without hints.
    auto recordLines = [&text](const std::string& of, const RoomRecord& r) {
        if (r.best != kNoTime) text += "Best" + of + "=" + formatTime(r.best) + "\n";
        if (r.hints != kHintsUnknown) text += "Hints" + of + "=" + std::to_string(r.hints) + "\n";
        if (r.noHintsBest != kNoTime) text += "NoHints" + of + "=" + formatTime(r.noHintsBest) + "\n";
    };
    for (int room = 1; room <= kRoomCount; ++room) recordLines(std::to_string(room), progressRecord(progress, room));
    std::set<std::string> codes;
    for (const auto& kept : progress.codeBest) codes.insert(kept.first);
    for (const auto& kept : progress.codeBestHints) codes.insert(kept.first);
    for (const auto& kept : progress.codeNoHintsBest) codes.insert(kept.first);
    for (const std::string& code : codes) recordLines(code, progressCodeRecord(progress, code));
    // The days as runs of days in a row.
    for (auto day = progress.daysCleared.begin(); day != progress.daysCleared.end();) {
        const long first = *day;
        long length = 0;
        while (day != progress.daysCleared.end() && *day == first + length) ++day, ++length;
        text += "Streak" + formatDay(first) + "=" + std::to_string(length) + "\n";
    }
    for (const std::string& line : progress.other) text += line + "\n";
    return text + kEnd + "\n";
}

std::string readProgressText(const std::string& text, Progress* progress, bool* nothingRead) {
    *progress = Progress();
    Reading reading;
    reading.progress = progress;
    size_t factLines = 0;
    const std::vector<std::string> lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        ++factLines;
        // The header and End frame the facts; what stands outside them still counts.
        std::string why = line == kHeader || line == kEnd ? "" : readFact(line, &reading, i);
        if (!why.empty()) reading.faults.push_back({i, why});
    }
    for (const auto& [of, bestLines] : reading.bestLines) keepBestLines(of, bestLines, &reading);
    for (const auto& [first, last] : reading.runs)
        for (long day = first; day <= last; ++day) progress->daysCleared.insert(progress->daysCleared.end(), day);
    std::stable_sort(reading.faults.begin(), reading.faults.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string faults;
    for (const auto& [index, why] : reading.faults) faults += (faults.empty() ? "" : "; ") + atLine(index, why);
    if (!factLines) faults = "the file is empty";
    // Each line is named at most once.
    if (nothingRead) *nothingRead = reading.faults.size() == factLines;
    return faults;
}
