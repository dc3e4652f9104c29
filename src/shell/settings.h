// The player's audio settings file, "./settings.dat".
#pragma once

void loadSettings();
void saveSettings();
