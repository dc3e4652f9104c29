// The room a link asks for.
#include "shell/made_room.h"

#include <string>

#include "rules/generator.h"

namespace {
std::string asked;
}  // namespace

// `*code` is written only on success. The prefix is matched case and all, so "#Room=ABCDEF" is
// refused.
bool codeFromLink(const std::string& fragment, std::string* code) {
    const std::string prefix = "#room=";
    if (fragment.compare(0, prefix.size(), prefix) != 0) return false;
    std::string letters = fragment.substr(prefix.size());
    for (char& c : letters)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (!isRoomCode(letters)) return false;
    *code = letters;
    return true;
}

void askForRoom(const std::string& room) { asked = room; }

std::string takeAskedRoom() {
    std::string room;
    // The swap empties `asked`, so a second take returns "" until askForRoom is called again.
    room.swap(asked);
    return room;
}
