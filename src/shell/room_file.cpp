// The room in progress file.
#include "shell/room_file.h"

#include <cstdio>

#include "platform/data_layout.h"
#include "shell/kept_file.h"

namespace {

const char kNoRoom[] = "starting with no room in progress";
// Used until setRoomFile names another path.
KeptFile file{std::string("./") + kRoomName, kNoRoom};
KeptRoom kept;
bool inProgress = false;
bool resumeAsked = false;
std::function<KeptRoom()> source;

}  // namespace

std::string roomFileBeside(const std::string& progressPath) {
    if (progressPath.empty()) return "";
    const size_t slash = progressPath.find_last_of("/\\");
    // The slash is kept: "save/x" gives "save/" followed by kRoomName, and a path without a slash
    // gives the bare name.
    return (slash == std::string::npos ? "" : progressPath.substr(0, slash + 1)) + kRoomName;
}

void setRoomFile(const std::string& path) {
    // Only the path changes and the memory is cleared; nothing is read until loadRoomInProgress.
    file = KeptFile{path, kNoRoom};
    inProgress = false;
    kept = KeptRoom();
}

void loadRoomInProgress() {
    inProgress = false;
    kept = KeptRoom();
    if (file.path.empty()) return;
    std::string text;
    if (readKeptFile(file, &text) != FileOpen::ok) return;  // one that cannot be read is named there
    const std::string why = readKeptRoomText(text, &kept, &inProgress);
    if (why.empty()) return;
    // The reader was handed both variables, so they are reset in case it filled them before
    // failing.
    inProgress = false;
    kept = KeptRoom();
    std::fprintf(stderr, "pentavale: %s: %s; %s\n", file.path.c_str(), why.c_str(), kNoRoom);
}

bool roomInProgress() { return inProgress; }
const KeptRoom& keptRoom() { return kept; }

void keepRoom(const KeptRoom& room) {
    if (file.path.empty()) return;  // no file: nothing is kept
    kept = room;
    inProgress = true;
    saveKeptFile(file, keptRoomText(kept));
}

void forgetRoom() {
    const bool was = inProgress;
    inProgress = false;
    kept = KeptRoom();
    // Without a room in progress the file is left untouched, so calling this twice writes once.
    if (was) saveKeptFile(file, noKeptRoomText());
}

void setRoomSource(std::function<KeptRoom()> s) { source = std::move(s); }

void keepRoomNow() {
    // Calling an empty std::function would throw.
    if (source) keepRoom(source());
}

void askToResume() { resumeAsked = true; }

bool takeResume() {
    const bool asked = resumeAsked && inProgress;
    // The request is dropped even when no room is in progress, so it cannot take effect for a room
    // kept later.
    resumeAsked = false;
    return asked;
}
