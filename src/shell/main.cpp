// Pentavale's entry point. The game takes no command-line arguments.
#include "platform/platform.h"
#include "shell/game_loop.h"
#include "shell/settings.h"

int main() {
    setSettingsFile(platformEnterGameFolder());
    return runGame();
}
