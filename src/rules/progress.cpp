// The progress rules and the text of the progress file.
#include "rules/progress.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "rules/data_file.h"
#include "rules/generator.h"

namespace {

const char kHeader[] = "Pentavale progress";
const char kEnd[] = "End";

bool validRoom(int room) { return room >= 1 && room <= kRoomCount; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A time kept as a best, or false when `best` holds a shorter one already.
bool keepBest(long& best, long seconds) {
    seconds = std::clamp(seconds, 0L, kLongestTime);
    if (best != kNoTime && best <= seconds) return false;
    best = seconds;
    return true;
}

// A decimal number of 1 to 3 digits, no sign: rooms and points are small.
bool readSmallNumber(const std::string& text, int* number) {
    if (text.empty() || text.size() > 3) return false;
    int n = 0;
    for (char c : text) {
        if (!isDigit(c)) return false;
        n = n * 10 + (c - '0');
    }
    *number = n;
    return true;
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

// One line of facts into `read`; "" when it was understood, else why not.
std::string readFact(const std::string& line, Progress* read) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return notAFact(line);
    const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
    if (key == "Furthest") {
        int point;
        if (!readSmallNumber(value, &point) || point > kRoomCount)
            return "Furthest=" + shownText(value) + " is not a point of 0.." + std::to_string(kRoomCount);
        read->furthest = std::max(read->furthest, point);
        return "";
    }
    if (key.compare(0, 4, "Best") == 0) {
        const std::string of = key.substr(4);
        int room = 0;
        const bool code = isRoomCode(of);
        if (!code && !readSmallNumber(of, &room)) return notAFact(line);
        if (!code && !validRoom(room)) return key + " is not a room of 1.." + std::to_string(kRoomCount);
        long seconds;
        if (!readTime(value, &seconds))
            return key + "=" + shownText(value) + " is not a time from 00:00:00 to 99:59:59";
        keepBest(code ? read->codeBest.emplace(of, kNoTime).first->second : read->best[room - 1], seconds);
        return "";
    }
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

}  // namespace

bool progressCleared(Progress& progress, int room, long seconds) {
    if (!validRoom(room)) return false;
    progress.furthest = std::max(progress.furthest, room);
    return keepBest(progress.best[room - 1], seconds);
}

bool progressCodeCleared(Progress& progress, const std::string& code, long seconds) {
    if (!isRoomCode(code)) return false;
    return keepBest(progress.codeBest.emplace(code, kNoTime).first->second, seconds);
}

void progressPassword(Progress& progress, int level) {
    if (validRoom(level)) progress.furthest = std::max(progress.furthest, level);
}

long progressBest(const Progress& progress, int room) { return validRoom(room) ? progress.best[room - 1] : kNoTime; }

long progressCodeBest(const Progress& progress, const std::string& code) {
    const auto found = progress.codeBest.find(code);
    return found == progress.codeBest.end() ? kNoTime : found->second;
}

bool progressAny(const Progress& progress) { return progress.furthest > 0; }

std::string formatTime(long seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(seconds / 3600), int((seconds % 3600) / 60),
                  int(seconds % 60));
    return text;
}

Progress mergeProgress(const Progress& older, const Progress& newer) {
    Progress merged = newer;
    merged.furthest = std::max(older.furthest, newer.furthest);
    for (int room = 1; room <= kRoomCount; ++room)
        if (older.best[room - 1] != kNoTime) keepBest(merged.best[room - 1], older.best[room - 1]);
    for (const auto& [code, seconds] : older.codeBest)
        keepBest(merged.codeBest.emplace(code, kNoTime).first->second, seconds);
    for (const std::string& line : older.other) {
        bool there = false;
        for (const std::string& kept : newer.other) there = there || keyOf(kept) == keyOf(line);
        if (!there) merged.other.push_back(line);
    }
    return merged;
}

std::string progressText(const Progress& progress) {
    std::string text = std::string(kHeader) + "\nFurthest=" + std::to_string(progress.furthest) + "\n";
    for (int room = 1; room <= kRoomCount; ++room)
        if (progress.best[room - 1] != kNoTime)
            text += "Best" + std::to_string(room) + "=" + formatTime(progress.best[room - 1]) + "\n";
    for (const auto& [code, seconds] : progress.codeBest) text += "Best" + code + "=" + formatTime(seconds) + "\n";
    for (const std::string& line : progress.other) text += line + "\n";
    return text + kEnd + "\n";
}

std::string readProgressText(const std::string& text, Progress* progress, bool* nothingRead) {
    *progress = Progress();
    std::string faults;
    bool understood = false;
    const std::vector<std::string> lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        // The header and End frame the facts; what stands outside them still counts.
        std::string why = line == kHeader || line == kEnd ? "" : readFact(line, progress);
        if (why.empty()) {
            understood = true;
        } else {
            faults += (faults.empty() ? "" : "; ") + atLine(i, why);
        }
    }
    if (!understood && faults.empty()) faults = "the file is empty";
    if (nothingRead) *nothingRead = !understood;
    return faults;
}
