// The game's data folder (the folders and files beside the program, as the
// build writes them) and the names of the files the game keeps between runs.
#pragma once

// The build reads these two lines too (CMakeLists.txt), for the package, the
// zips and the page; each name stands between quotes.
constexpr const char* kDataFolders[] = {"graphics", "levels", "sounds", "music", "locale"};
constexpr const char* kDataFiles[] = {"font.ttf", "font-licence.txt", "hints.dat"};
// The last file: the lists of ways made at build time (tools/hints), read
// so that a room whose listing is long has its hints at its first frame.
constexpr const char* kHintListsFile = kDataFiles[2];

// The files the game keeps between runs, side by side in the settings file's
// folder (the game's own when it can be written, else the player's).
constexpr char kSettingsName[] = "settings.dat";
constexpr char kProgressName[] = "progress.dat";
constexpr char kRoomName[] = "room.dat";
constexpr char kLanguageName[] = "language.dat";  // the language the player chose
