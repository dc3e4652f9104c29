// Kept files: read through the data-file check in bounds, saved through the
// platform under a lock, damaged ones renamed aside.
#include "shell/kept_file.h"

#include <cstdio>
#include <ctime>

#include "platform/platform.h"

namespace {

// Start-up and later saves both report through here; the flag in `file` holds them to one message
// until readKeptFile clears it.
void sayUnreadable(KeptFile& file, const std::string& why) {
    if (file.unreadableSaid) return;
    file.unreadableSaid = true;
    std::fprintf(stderr, "pentavale: cannot read %s: %s; %s, and the file is left as it is\n", file.path.c_str(),
                 why.c_str(), file.meanwhile);
}

// Failed renames and failed writes share one flag, so whichever comes first silences the other.
void saySaveFailure(KeptFile& file, const std::string& why) {
    if (file.saveFailureSaid) return;
    file.saveFailureSaid = true;
    std::fprintf(stderr, "pentavale: cannot write %s: %s\n", file.path.c_str(), why.c_str());
}

// Renames the file to "<path>.damaged-20270103-154500" ("-2", "-3"... when
// that is taken), saying so; false, said, when it cannot be.
bool setAside(KeptFile& file, const std::string& why) {
    // The stamp takes 15 characters and its terminator, as in "20270103-154500".
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    const std::string base = file.path + ".damaged-" + stamp;
    std::string failure;
    // An empty string from the rename means success. Any failure, not just a taken name, moves on
    // to the next suffix, and `failure` keeps the last reason for the message below.
    for (int n = 1; n <= 100; ++n) {
        const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
        failure = platformRenameFile(file.path, aside);
        if (failure.empty()) {
            std::fprintf(stderr, "pentavale: %s: %s; that file is kept as %s and a new one is written\n",
                         file.path.c_str(), why.c_str(), aside.c_str());
            return true;
        }
    }
    saySaveFailure(file, "it cannot be set aside (" + failure + ") and is left as it is");
    return false;
}

}  // namespace

FileOpen readKeptFile(KeptFile& file, std::string* text) {
    // A new start-up names its faults again.
    file.unreadableSaid = file.saveFailureSaid = false;
    text->clear();
    if (file.path.empty()) return FileOpen::missing;
    platformRemoveLeftovers(file.path);
    std::string why;
    const FileOpen found = readDataFile(file.path, text, &why);
    if (found == FileOpen::unusable) sayUnreadable(file, why);
    if (found == FileOpen::tooLarge) {
        // The caller gets no partial text. The file itself stays in place until mergeKeptFile
        // renames it.
        text->clear();
        std::fprintf(stderr, "pentavale: %s: %s; %s, and the file is set aside at the next save\n",
                     file.path.c_str(), why.c_str(), file.meanwhile);
    }
    return found;
}

void mergeKeptFile(KeptFile& file, const std::function<KeptMerge(const std::string& now, FileOpen found)>& merge) {
    if (file.path.empty()) return;
    // Taken before the read and held until after the write, so that the text merged is still the
    // current one when it is replaced. Both ways out below must unlock.
    FileLock* lock = platformLockFile(file.path);
    std::string now, why;
    FileOpen found = readDataFile(file.path, &now, &why);
    if (found == FileOpen::unusable) {
        sayUnreadable(file, why);
        platformUnlockFile(lock);
        return;
    }
    // Kept apart because `why` is reused for the save's result.
    const std::string tooLarge = found == FileOpen::tooLarge ? why : "";
    if (!tooLarge.empty()) {
        now.clear();
        found = FileOpen::missing;
    }
    KeptMerge result = merge(now, found);
    // Replaces any reason merge gave, and forces a write even when merge returned `write` false.
    if (!tooLarge.empty()) result.setAside = tooLarge;
    // The rename runs first; if it fails, the && stops here and the old file is not overwritten.
    if ((result.write || !result.setAside.empty()) && (result.setAside.empty() || setAside(file, result.setAside))) {
        why = platformSaveFile(file.path, result.text);
        if (!why.empty()) saySaveFailure(file, why);
    }
    platformUnlockFile(lock);
}

void saveKeptFile(KeptFile& file, const std::string& text) {
    // The lambda ignores what was read, but an unusable file still blocks the save.
    mergeKeptFile(file, [&](const std::string&, FileOpen) { return KeptMerge{text, true, ""}; });
}
