// Files by name on POSIX systems (Linux, the browser): names are bytes as given.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/core.h"
#include "platform/platform.h"

namespace {

// The permissions a file made by fopen would have: what the umask allows of
// 0666, and always the owner's reading and writing of its own save (the
// browser's file system starts with a umask of 0777). Read once (setting the
// umask to read it is not thread-safe).
mode_t newFileMode() {
    static const mode_t mode = [] {
        const mode_t mask = umask(022);
        umask(mask);
        return (0666 & ~mask) | 0600;
    }();
    return mode;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A folder's entries reach the disk: the rename is kept through a power cut.
// Where a folder cannot be opened or flushed at all (some file systems, the
// browser's) that is no fault of the save; only a failing disk is.
std::string flushFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return "";
    const bool ok = fsync(fd) == 0 || errno != EIO;
    const std::string why = ok ? "" : std::strerror(errno);
    close(fd);
    return why;
}

// The name mkstemp gives a temporary of `name`: "<name>." and six letters or digits.
bool isTemporaryOf(const std::string& entry, const std::string& name) {
    if (entry.size() != name.size() + 7 || entry.compare(0, name.size(), name) != 0 || entry[name.size()] != '.')
        return false;
    for (size_t i = name.size() + 1; i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

}  // namespace

std::string platformRenameFile(const std::string& path, const std::string& newPath) {
    struct stat st{};
    if (lstat(newPath.c_str(), &st) == 0) return std::strerror(EEXIST);
    return std::rename(path.c_str(), newPath.c_str()) == 0 ? "" : std::strerror(errno);
}

void platformRemoveLeftovers(const std::string& path) {
    const std::string folder = folderOf(path);
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    const std::time_t minuteAgo = std::time(nullptr) - 60;
    while (const dirent* entry = readdir(dir)) {
        if (!isTemporaryOf(entry->d_name, name)) continue;
        const std::string leftover = folder + "/" + entry->d_name;
        struct stat st{};
        if (lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_mtime < minuteAgo)
            unlink(leftover.c_str());
    }
    closedir(dir);
}

// Each save writes a temporary file of its own beside the file, so copies
// of the game saving at once never write into each other's, and renames it
// over the file only once it is whole on the disk.
std::string platformSaveFile(const std::string& path, const std::string& text) {
    std::vector<char> name(path.begin(), path.end());
    for (char c : std::string(".XXXXXX")) name.push_back(c);
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return std::strerror(errno);
    const std::string temporary = name.data();
    struct stat old{};
    const mode_t mode = stat(path.c_str(), &old) == 0 ? old.st_mode & 07777 : newFileMode();
    bool ok = fchmod(fd, mode) == 0 && writeAll(fd, text) && fsync(fd) == 0;
    int error = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) {
        backend::fileSaved(path, text);
        const std::string why = flushFolder(folderOf(path));
        return why.empty() ? "" : "saved, but its folder could not be flushed to the disk: " + why;
    }
    if (ok) error = errno;
    unlink(temporary.c_str());
    return std::strerror(error);
}
