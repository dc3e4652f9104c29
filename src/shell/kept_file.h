// A text file the game keeps between runs (the settings, the progress): read at start-up,
// saved whole, and never written over while a file stands there that cannot
// be read, since that one still holds the player's own values.
#pragma once

#include <cstdio>
#include <string>

struct KeptFile {
    std::string path;
    const char* meanwhile = "playing with the defaults";  // what the game does while it cannot read it
    bool unreadableSaid = false;  // named on standard error as unreadable this run
    bool saveFailureSaid = false;
};

// Opens the kept file for reading, at start-up. Null when it is missing
// (nothing is said) or cannot be read: then it is named on standard error
// with why, and the game plays with its defaults.
std::FILE* openKeptFile(KeptFile& file);

// Saves `text` as the whole file, unless a file stands there that cannot be
// read: that one is left as it is. A failure is said once a run.
void saveKeptFile(KeptFile& file, const std::string& text);
