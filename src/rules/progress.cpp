// The progress rules and the text of the progress file.
#include "rules/progress.h"

#include <algorithm>
#include <cstdio>
#include <vector>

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
    if (key.compare(0, 4, "Best") != 0) return "\"" + line + "\" is no fact of progress";
    const std::string of = key.substr(4);
    long* best;
    int room;
    if (isRoomCode(of)) {
        if (read->codeBest.count(of)) return "a second " + key + " line";
        best = &read->codeBest[of];
    } else if (readSmallNumber(of, &room)) {
        if (!validRoom(room)) return key + " is not a room of 1.." + std::to_string(kRoomCount);
        if (read->best[room - 1] != kNoTime) return "a second " + key + " line";
        best = &read->best[room - 1];
    } else {
        return "\"" + line + "\" is no fact of progress";
    }
    if (!readTime(value, best)) return key + "=" + value + " is not a time from 00:00:00 to 99:59:59";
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

std::string progressText(const Progress& progress) {
    std::string text = std::string(kHeader) + "\nFurthest=" + std::to_string(progress.furthest) + "\n";
    for (int room = 1; room <= kRoomCount; ++room)
        if (progress.best[room - 1] != kNoTime)
            text += "Best" + std::to_string(room) + "=" + formatTime(progress.best[room - 1]) + "\n";
    for (const auto& [code, seconds] : progress.codeBest) text += "Best" + code + "=" + formatTime(seconds) + "\n";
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
