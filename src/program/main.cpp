// Pentavale's entry point. The game takes no command-line arguments.
#include "platform/platform.h"
#include "program/screen_loop.h"
#include "shell/progress_file.h"
#include "shell/settings.h"

// The hand cursor loads its picture while the program starts, before `main`
// runs, so the game's folder is entered first (the lowest free priority runs
// before every ordinary static constructor).
__attribute__((constructor(101))) static void enterGameFolder() { platformEnterGameFolder(); }

int main() {
    const std::string settings = platformSettingsFile();
    setSettingsFile(settings);
    setProgressFile(progressFileBeside(settings));
    return runGame();
}
