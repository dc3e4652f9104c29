// Saves' locks on POSIX desktops and handhelds: flock on a lock file beside
// the saved file (which each save replaces, so it cannot carry the lock),
// removed again when the save is done.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/platform.h"

struct FileLock {
    int fd;
    std::string path;
};

FileLock* platformLockFile(const std::string& path) {
    const std::string name = path + ".lock";
    for (;;) {
        const int fd = open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
        if (fd < 0) return nullptr;
        int locked;
        while ((locked = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        // The copy that held it before may have removed the lock file while
        // this one waited: then the lock is on a file no other copy sees.
        struct stat held{}, there{};
        if (locked == 0 && fstat(fd, &held) == 0 && stat(name.c_str(), &there) == 0 && held.st_dev == there.st_dev &&
            held.st_ino == there.st_ino)
            return new FileLock{fd, name};
        close(fd);
        if (locked != 0) return nullptr;
    }
}

void platformUnlockFile(FileLock* lock) {
    if (!lock) return;
    unlink(lock->path.c_str());  // while still held, so no copy locks the old file after this
    close(lock->fd);
    delete lock;
}
