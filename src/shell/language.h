// The language the game speaks: the player's choice, kept in "language.dat"
// beside the settings (never in their file), else the system's; English
// when neither is one the game has.
#pragma once

#include <string>
#include <vector>

// "language.dat" in the folder of the settings file `settingsPath`, "" when
// there is none.
std::string languageFileBeside(const std::string& settingsPath);

// Keeps the choice in `path` from now on ("" keeps none).
void setLanguageFile(const std::string& path);

// Reads the kept choice (else asks the system) and loads that language's
// catalog, "locale/<code>.mo". A choice or a catalog that cannot be read is
// said on standard error, and the game speaks the system's language, or
// English.
void loadLanguage();

// The languages the game has: English, then those "locale/LINGUAS" lists
// (read again by loadLanguage, which says once what is wrong with it).
std::vector<std::string> gameLanguages();
const std::string& currentLanguage();

// A language's name in that language ("Deutsch"), from its catalog.
std::string languageName(const std::string& code);

// Speaks `code` from now on, and keeps the choice.
void switchLanguage(const std::string& code);
