// The progress rules and the text of the progress file.
#include "rules/progress.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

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

// A clearing kept as the best with its hints when it is shorter, or as
// short with fewer hints; a best of unknown hints takes the hints of a
// clearing as short (no better for that). With no hint it is kept as the
// best without hints too. True when the best became better.
bool keepClearing(long& best, int& bestHints, long& noHints, long seconds, int hints) {
    hints = std::clamp(hints, 0, kMostHintsKept);
    if (hints == 0) keepBest(noHints, seconds);
    const long time = std::clamp(seconds, 0L, kLongestTime);
    if (best != kNoTime && best == time) {
        if (bestHints != kHintsUnknown && hints >= bestHints) return false;
        const bool fewer = bestHints != kHintsUnknown;
        bestHints = hints;
        return fewer;
    }
    if (best != kNoTime && best < time) return false;
    best = time;
    bestHints = hints;
    return true;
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

// The file's lines, without their line ends; false when the text does not
// end with one (a file cut short).
bool splitLines(const std::string& text, std::vector<std::string>* lines) {
    if (text.empty() || text.back() != '\n') return false;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
        std::string line = text.substr(start, nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines->push_back(line);
    }
    return true;
}

std::string atLine(size_t index, const std::string& why) { return "line " + std::to_string(index + 1) + ": " + why; }

// "Streak2026-12-30=5": five days from that one, each day's room cleared on its day.
std::string readStreak(const std::string& key, const std::string& value, Progress* read) {
    long first, length;
    if (!readDay(key.substr(6), &first)) return key + " does not name a day as Streak2027-01-03";
    if (!readCount(value, &length) || length < 1 || length > kMostDays)
        return key + "=" + value + " is not a number of days of 1.." + std::to_string(kMostDays);
    if (long(read->daysCleared.size()) + length > kMostDays)
        return "the Streak lines count more than " + std::to_string(kMostDays) + " days";
    for (long day = first; day < first + length; ++day) read->daysCleared.insert(day);
    return "";
}

// One line between the header and the end.
std::string readFact(const std::string& line, Progress* read, bool* furthestSeen) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return "\"" + line + "\" is no fact of progress";
    const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
    if (key == "Furthest") {
        int point;
        if (*furthestSeen) return "a second Furthest line";
        if (!readSmallNumber(value, &point) || point > kRoomCount)
            return "Furthest=" + value + " is not a point of 0.." + std::to_string(kRoomCount);
        *furthestSeen = true;
        read->furthest = point;
        return "";
    }
    if (key.compare(0, 6, "Streak") == 0) return readStreak(key, value, read);
    // Best, Hints and NoHints lines, of a room or of a code.
    const char* const kinds[] = {"Best", "Hints", "NoHints"};
    int kind = 0;
    while (kind < 3 && key.compare(0, std::strlen(kinds[kind]), kinds[kind]) != 0) ++kind;
    if (kind == 3) return "\"" + line + "\" is no fact of progress";
    const std::string of = key.substr(std::strlen(kinds[kind]));
    long* time = nullptr;
    int* hints = nullptr;
    int room;
    if (isRoomCode(of)) {
        if ((kind == 0 && read->codeBest.count(of)) || (kind == 1 && read->codeBestHints.count(of)) ||
            (kind == 2 && read->codeNoHintsBest.count(of)))
            return "a second " + key + " line";
        if (kind == 0) time = &read->codeBest[of];
        if (kind == 1) hints = &read->codeBestHints[of];
        if (kind == 2) time = &read->codeNoHintsBest[of];
    } else if (readSmallNumber(of, &room)) {
        if (!validRoom(room)) return key + " is not a room of 1.." + std::to_string(kRoomCount);
        if ((kind == 0 && read->best[room - 1] != kNoTime) || (kind == 1 && read->bestHints[room - 1] != kHintsUnknown) ||
            (kind == 2 && read->noHintsBest[room - 1] != kNoTime))
            return "a second " + key + " line";
        if (kind == 0) time = &read->best[room - 1];
        if (kind == 1) hints = &read->bestHints[room - 1];
        if (kind == 2) time = &read->noHintsBest[room - 1];
    } else {
        return "\"" + line + "\" is no fact of progress";
    }
    if (hints) {
        if (!readSmallNumber(value, hints)) return key + "=" + value + " is not a number of hints of 0..999";
        return "";
    }
    if (!readTime(value, time)) return key + "=" + value + " is not a time from 00:00:00 to 99:59:59";
    return "";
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
    return text + kEnd + "\n";
}

std::string readProgressText(const std::string& text, Progress* progress) {
    *progress = Progress();
    std::vector<std::string> lines;
    if (!splitLines(text, &lines)) return text.empty() ? "the file is empty" : "the file is cut short";
    // Blank lines are a person's editing; the facts are what count.
    std::vector<size_t> facts;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty()) facts.push_back(i);
    if (facts.empty() || lines[facts.front()] != kHeader)
        return "the file does not begin with \"" + std::string(kHeader) + "\"";
    if (facts.size() < 2 || lines[facts.back()] != kEnd) {
        for (size_t f = 1; f < facts.size(); ++f)
            if (lines[facts[f - 1]] == kEnd) return atLine(facts[f], "a line after End");
        return "the file is cut short";
    }
    Progress read;
    bool furthestSeen = false;
    for (size_t f = 1; f + 1 < facts.size(); ++f) {
        const std::string why = readFact(lines[facts[f]], &read, &furthestSeen);
        if (!why.empty()) return atLine(facts[f], why);
    }
    if (!furthestSeen) return "the file has no Furthest line";
    *progress = read;
    return "";
}
