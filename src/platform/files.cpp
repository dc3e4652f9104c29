// Files by name on POSIX systems (Linux, the browser): names are bytes as given.
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/platform.h"

std::FILE* platformOpenFile(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

// Writes a sibling file and renames it over the old one, so a failed write leaves the old settings
// whole. Returns "" on success, else the reason.
std::string platformSaveFile(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    std::FILE* f = std::fopen(temporary.c_str(), "w");
    if (!f) return std::strerror(errno);
    bool ok = std::fputs(text.c_str(), f) >= 0;
    // With ok on the right, each step runs even after a failure, so the file is closed regardless.
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) return "";
    // Kept before std::remove, which may change errno.
    const std::string why = std::strerror(errno);
    std::remove(temporary.c_str());
    return why;
}
