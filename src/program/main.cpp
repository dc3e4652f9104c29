// Pentavale's entry point. The game takes no command-line arguments.
#include "platform/platform.h"
#include "program/screen_loop.h"
#include "shell/language.h"
#include "shell/progress_file.h"
#include "shell/room_file.h"
#include "shell/settings.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "shell/globals.h"
#include "shell/made_room.h"

// A link to the page that ends in "#room=ABCDEF" opens that room at once.
static void openLinkedRoom() {
    std::string code;
    if (!codeFromLink(emscripten_run_script_string("location.hash"), &code)) return;
    askForRoom(code);
    gamestate = moreRooms;
}
#endif

// The hand cursor loads its picture while the program starts, before `main`
// runs, so the game's folder is entered first (the lowest free priority runs
// before every ordinary static constructor).
__attribute__((constructor(101))) static void enterGameFolder() { platformEnterGameFolder(); }

int main() {
    const std::string settings = platformSettingsFile();
    setSettingsFile(settings);
    setProgressFile(progressFileBeside(settings));
    setLanguageFile(languageFileBeside(settings));
    setProgressLeftBehind(platformLeftBehindFile("progress.dat"));
    setRoomFile(roomFileBeside(progressFileBeside(settings)));
#ifdef __EMSCRIPTEN__
    openLinkedRoom();
#endif
    return runGame();
}
