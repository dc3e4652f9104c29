// Where the game's data and the player's settings file are, found at start-up.
#pragma once

#include <string>

// The folder holding the game's data: `exeFolder`, the executable's own (a
// build tree, a handheld's card), else `installedData` relative to it (an
// installed package); "" when neither holds any.
std::string findDataFolder(const std::string& exeFolder, const std::string& installedData);

struct SettingsPlace {
    std::string file;     // "" when no settings file can be kept
    std::string problem;  // one line for standard error, or ""
};

// Unless the data is the installed folder, the settings stay beside the
// executable when that folder can be written. Otherwise they go to the
// player's own folder, $XDG_CONFIG_HOME/pentavale or `home`/.config/pentavale,
// made if missing. Only absolute values of `xdgConfigHome` and `home` count.
SettingsPlace chooseSettingsFile(const std::string& exeFolder, const std::string& installedData,
                                 const char* xdgConfigHome, const char* home);
