// The progress file: read once at start-up, merged with the file as it
// stands and written whole at each change.
#include "shell/progress_file.h"

#include <cstdio>
#include <string>

#include "platform/data_layout.h"
#include "shell/kept_file.h"

Progress progress;

namespace {

const char kNoProgress[] = "starting with no progress";
KeptFile file{std::string("./") + kProgressName, kNoProgress};
std::string leftBehind;

bool blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Saves `mine` merged with the file as it stands, which `progress` becomes.
// True when the file changed.
bool save(const Progress& mine) {
    progress = mine;
    bool changed = false;
    mergeKeptFile(file, [&](const std::string& now, FileOpen found) {
        KeptMerge result;
        Progress onDisk;
        if (found == FileOpen::ok) {
            // A file with lines not understood is kept as it was, under another name.
            const std::string faults = readProgressText(now, &onDisk);
            if (!faults.empty() && !blank(now)) result.setAside = "lines not understood (" + faults + ")";
        }
        progress = mergeProgress(progress, onDisk);
        result.text = progressText(progress);
        result.write = changed = result.text != now;
        return result;
    });
    return changed;
}

// The left-behind file's progress into the kept one.
void carryLeftBehind() {
    std::string text;
    if (leftBehind.empty() || file.path.empty() || readDataFile(leftBehind, &text) != FileOpen::ok) return;
    Progress old;
    readProgressText(text, &old);
    if (progressText(old) == progressText(Progress())) return;
    if (save(mergeProgress(old, progress)))
        std::fprintf(stderr, "pentavale: %s cannot be written; its progress is carried to %s\n", leftBehind.c_str(),
                     file.path.c_str());
}

}  // namespace

std::string progressFileBeside(const std::string& settingsPath) {
    if (settingsPath.empty()) return "";
    const size_t slash = settingsPath.find_last_of("/\\");
    return (slash == std::string::npos ? "" : settingsPath.substr(0, slash + 1)) + kProgressName;
}

void setProgressFile(const std::string& path) { file = KeptFile{path, kNoProgress}; }

void setProgressLeftBehind(const std::string& oldPath) { leftBehind = oldPath; }

void loadProgress() {
    progress = Progress();
    std::string text;
    const bool read = readKeptFile(file, &text) == FileOpen::ok;  // one that cannot be read is said there
    bool nothingRead = false;
    const std::string faults = read ? readProgressText(text, &progress, &nothingRead) : "";
    if (!faults.empty() && nothingRead)
        std::fprintf(stderr, "pentavale: %s: %s; %s%s\n", file.path.c_str(), faults.c_str(), kNoProgress,
                     blank(text) ? "" : ", and the file is set aside at the next save");
    else if (!faults.empty())
        std::fprintf(stderr, "pentavale: %s: skipped %s; the rest is read, and the file is set aside at the next save\n",
                     file.path.c_str(), faults.c_str());
    carryLeftBehind();
}

bool keepRoomCleared(int room, long seconds, int hints) {
    Progress mine = progress;
    const bool best = progressCleared(mine, room, seconds, hints);
    save(mine);
    return best;
}

bool keepCodeCleared(const std::string& code, long seconds, int hints, long day) {
    Progress mine = progress;
    const bool best = progressCodeCleared(mine, code, seconds, hints);
    if (day != kNoDay) progressDayCleared(mine, day);
    save(mine);
    return best;
}

void keepPasswordTyped(int level) {
    Progress mine = progress;
    progressPassword(mine, level);
    save(mine);
}
