// Kept files: read through the data-file check, saved through the platform.
#include "shell/kept_file.h"

#include "platform/platform.h"
#include "rules/data_file.h"

namespace {

void sayUnreadable(KeptFile& file, const std::string& why) {
    if (file.unreadableSaid) return;
    file.unreadableSaid = true;
    std::fprintf(stderr, "pentavale: cannot read %s: %s; %s, and the file is left as it is\n", file.path.c_str(),
                 why.c_str(), file.meanwhile);
}

}  // namespace

std::FILE* openKeptFile(KeptFile& file) {
    // A new start-up names its faults again.
    file.unreadableSaid = file.saveFailureSaid = false;
    FileOpen result = FileOpen::ok;
    std::string why;
    std::FILE* f = openDataFile(file.path, &result, &why);
    if (result == FileOpen::unusable) sayUnreadable(file, why);
    return f;
}

void saveKeptFile(KeptFile& file, const std::string& text) {
    if (file.path.empty()) return;
    std::string why;
    if (checkDataFile(file.path, &why) == FileOpen::unusable) {
        sayUnreadable(file, why);
        return;
    }
    why = platformSaveFile(file.path, text);
    if (why.empty() || file.saveFailureSaid) return;
    file.saveFailureSaid = true;
    std::fprintf(stderr, "Cannot write %s: %s\n", file.path.c_str(), why.c_str());
}
