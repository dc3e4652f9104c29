// The game's data folder: the folders and files beside the program, as the build writes them.
#pragma once

// The build reads these two lines too (CMakeLists.txt), for the package, the
// zips and the page; each name stands between quotes.
constexpr const char* kDataFolders[] = {"graphics", "levels", "sounds", "music"};
constexpr const char* kDataFiles[] = {"font.ttf", "font-licence.txt"};
