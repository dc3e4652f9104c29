// Pentavale's entry point. The game takes no command-line arguments.
#include "platform/data_layout.h"
#include "platform/platform.h"
#include "program/screen_loop.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/made_room.h"
#include "shell/progress_file.h"
#include "shell/room_file.h"
#include "shell/settings.h"

// A link to the page that ends in "#room=ABCDEF" opens that room at once.
static void openLinkedRoom() {
    std::string code;
    if (!codeFromLink(platformLaunchLink(), &code)) return;
    askForRoom(code);
    gamestate = moreRooms;
}

// The hand cursor loads its picture while the program starts, before `main`
// runs, so the game's folder is entered first (the lowest free priority runs
// before every ordinary static constructor).
__attribute__((constructor(101))) static void enterGameFolder() { platformEnterGameFolder(); }

int main() {
    const std::string settings = platformSettingsFile();
    setSettingsFile(settings);
    setProgressFile(progressFileBeside(settings));
    setLanguageFile(languageFileBeside(settings));
    setProgressLeftBehind(platformLeftBehindFile(kProgressName));
    setRoomFile(roomFileBeside(progressFileBeside(settings)));
    openLinkedRoom();
    return runGame();
}
