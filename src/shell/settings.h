// The player's audio settings file, kSettingsName in the working folder unless start-up moves it.
#pragma once

#include <string>

void loadSettings();
void saveSettings();

// Keeps the settings in `path` from now on ("" keeps none: defaults are read
// and nothing is written). The temporary file goes beside it.
void setSettingsFile(const std::string& path);
