// Looking at files and opening them on Windows: its C library reads narrow
// names in the ANSI code page, so every name goes through the wide calls.
// Its folders hold no FIFOs, and opening never waits.
#include "platform/file_open.h"

#include <sys/stat.h>

#include "platform/windows/text.h"

namespace {

FileKind kindOf(unsigned mode) {
    if ((mode & _S_IFMT) == _S_IFREG) return FileKind::regular;
    if ((mode & _S_IFMT) == _S_IFDIR) return FileKind::folder;
    return FileKind::other;
}

}  // namespace

bool platformFileKind(const std::string& path, FileKind* kind) {
    struct _stat64 st{};
    if (_wstat64(toWide(path).c_str(), &st) != 0) return false;
    *kind = kindOf(st.st_mode);
    return true;
}

std::FILE* platformOpenToRead(const std::string& path, FileKind* kind, bool bytes) {
    std::FILE* file = _wfopen(toWide(path).c_str(), bytes ? L"rb" : L"r");
    if (!file) return nullptr;
    struct _stat64 st{};
    *kind = _fstat64(_fileno(file), &st) == 0 ? kindOf(st.st_mode) : FileKind::other;
    return file;
}
