// The game's data folder: the folders and files beside the program, as the build writes them.
#pragma once

// The build reads these two lines too (CMakeLists.txt), for the package, the
// zips and the page; each name stands between quotes.
constexpr const char* kDataFolders[] = {"graphics", "levels", "sounds", "music"};
constexpr const char* kDataFiles[] = {"font.ttf", "hints.dat"};
// The second file: the lists of ways made at build time (tools/hints), read
// so that a room whose listing is long has its hints at its first frame.
constexpr const char* kHintListsFile = kDataFiles[1];
