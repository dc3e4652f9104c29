// The progress file: read once at start-up, written whole at each change.
#include "shell/progress_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"

Progress progress;

namespace {

const char kProgressName[] = "progress.dat";
std::string file = "./progress.dat";
bool writeFailureSaid = false;
// A file that was there but could not be read is not written over: it may
// hold the player's progress.
bool keepOff = false;

enum class FileRead { ok, missing, unreadable };

// The whole text of `path`.
FileRead readTextFile(const std::string& path, std::string* text, std::string* why) {
    std::FILE* f = platformOpenFile(path, "rb");
    if (!f) {
        if (errno == ENOENT) return FileRead::missing;
        *why = std::strerror(errno);
        return FileRead::unreadable;
    }
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text->append(chunk, n);
    const bool failed = std::ferror(f) != 0;
    if (failed) *why = std::strerror(errno);
    std::fclose(f);
    return failed ? FileRead::unreadable : FileRead::ok;
}

void save() {
    if (file.empty() || keepOff) return;
    const std::string why = platformSaveFile(file, progressText(progress));
    if (why.empty() || writeFailureSaid) return;
    writeFailureSaid = true;
    std::fprintf(stderr, "Cannot write %s: %s\n", file.c_str(), why.c_str());
}

}  // namespace

std::string progressFileBeside(const std::string& settingsPath) {
    if (settingsPath.empty()) return "";
    const size_t slash = settingsPath.find_last_of("/\\");
    return (slash == std::string::npos ? "" : settingsPath.substr(0, slash + 1)) + kProgressName;
}

void setProgressFile(const std::string& path) {
    file = path;
    writeFailureSaid = false;
    keepOff = false;
}

void loadProgress() {
    progress = Progress();
    keepOff = false;
    if (file.empty()) return;
    std::string text, why;
    switch (readTextFile(file, &text, &why)) {
    case FileRead::missing: return;
    case FileRead::unreadable:
        keepOff = true;
        std::fprintf(stderr, "pentavale: cannot read %s: %s; starting with no progress, and it is not saved\n",
                     file.c_str(), why.c_str());
        return;
    case FileRead::ok: break;
    }
    why = readProgressText(text, &progress);
    if (!why.empty())
        std::fprintf(stderr, "pentavale: %s: %s; starting with no progress\n", file.c_str(), why.c_str());
}

bool keepRoomCleared(int room, long seconds) {
    const bool best = progressCleared(progress, room, seconds);
    save();
    return best;
}

bool keepCodeCleared(const std::string& code, long seconds) {
    const bool best = progressCodeCleared(progress, code, seconds);
    save();
    return best;
}

void keepPasswordTyped(int level) {
    progressPassword(progress, level);
    save();
}
