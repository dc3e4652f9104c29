// Where the game's data and the player's settings file are, found at start-up.
#pragma once

#include <string>

struct GameFolders {
    std::string data;          // the folder to run in
    std::string settingsFile;  // "" when no settings file can be kept
    std::string problem;       // one line for standard error, or ""
};

// `exeFolder` is the executable's folder. The data lies beside it (a build
// tree, a handheld's card) or in `installedData`, relative to it (an
// installed package). Beside the executable the settings stay there when
// that folder can be written; otherwise they go to the player's own folder,
// $XDG_CONFIG_HOME/pentavale or `home`/.config/pentavale, made if missing.
// Only absolute values of `xdgConfigHome` and `home` count.
GameFolders locateGameFolders(const std::string& exeFolder, const std::string& installedData,
                              const char* xdgConfigHome, const char* home);
