// Looking at files and opening them on POSIX systems (Linux, the browser).
#include "platform/file_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::regular;
    if (S_ISDIR(mode)) return FileKind::folder;
    if (S_ISFIFO(mode)) return FileKind::fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::device;
    if (S_ISSOCK(mode)) return FileKind::socket;
    return FileKind::other;
}

// Closes `fd` and gives null, keeping the errno of what failed.
std::FILE* dropped(int fd) {
    const int error = errno;
    close(fd);
    errno = error;
    return nullptr;
}

}  // namespace

bool platformFileKind(const std::string& path, FileKind* kind) {
    struct stat st{};
    if (stat(path.c_str(), &st) != 0) return false;
    *kind = kindOf(st.st_mode);
    return true;
}

std::FILE* platformOpenToRead(const std::string& path, FileKind* kind, bool) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st{};
    if (fstat(fd, &st) != 0) return dropped(fd);
    *kind = kindOf(st.st_mode);
    // A regular file is read as any other; what is not is only closed again.
    if (*kind == FileKind::regular && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) return dropped(fd);
    std::FILE* file = fdopen(fd, "r");
    return file ? file : dropped(fd);
}
