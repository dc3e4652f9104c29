// The progress file: read once at start-up, written whole at each change.
#include "shell/progress_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "shell/kept_file.h"

Progress progress;

namespace {

const char kProgressName[] = "progress.dat";
const char kNoProgress[] = "starting with no progress";
KeptFile file{"./progress.dat", kNoProgress};

// The rest of `f`'s text; false on a read error, with why.
bool readAll(std::FILE* f, std::string* text, std::string* why) {
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text->append(chunk, n);
    if (!std::ferror(f)) return true;
    *why = std::strerror(errno);
    return false;
}

void save() { saveKeptFile(file, progressText(progress)); }

}  // namespace

std::string progressFileBeside(const std::string& settingsPath) {
    if (settingsPath.empty()) return "";
    const size_t slash = settingsPath.find_last_of("/\\");
    return (slash == std::string::npos ? "" : settingsPath.substr(0, slash + 1)) + kProgressName;
}

void setProgressFile(const std::string& path) { file = KeptFile{path, kNoProgress}; }

void loadProgress() {
    progress = Progress();
    if (file.path.empty()) return;
    std::FILE* f = openKeptFile(file);  // a file that cannot be read is named there
    if (!f) return;
    std::string text, why;
    const bool read = readAll(f, &text, &why);
    std::fclose(f);
    if (read) why = readProgressText(text, &progress);
    if (!why.empty()) std::fprintf(stderr, "pentavale: %s: %s; %s\n", file.path.c_str(), why.c_str(), kNoProgress);
}

bool keepRoomCleared(int room, long seconds, int hints) {
    const bool best = progressCleared(progress, room, seconds, hints);
    save();
    return best;
}

bool keepCodeCleared(const std::string& code, long seconds, int hints, long day) {
    const bool best = progressCodeCleared(progress, code, seconds, hints);
    if (day != kNoDay) progressDayCleared(progress, day);
    save();
    return best;
}

void keepPasswordTyped(int level) {
    progressPassword(progress, level);
    save();
}
