// A text file the game keeps between runs (the settings, the progress): read at start-up
// in bounds, saved by reading it again under its lock and merging, and never
// written over while a file stands there that cannot be read, since that one
// still holds the player's own values.
#pragma once

#include <functional>
#include <string>

#include "rules/data_file.h"

struct KeptFile {
    std::string path;
    const char* meanwhile = "playing with the defaults";  // what the game does while it cannot read it
    bool unreadableSaid = false;  // named on standard error as unreadable this run
    bool saveFailureSaid = false;
};

// Reads the whole kept file at start-up, at most kDataFileLimit bytes, after
// removing what saves that died left beside it. ok with `text` filled;
// missing (nothing is said); unusable or tooLarge: named on standard error
// with why, and the game plays with its defaults.
FileOpen readKeptFile(KeptFile& file, std::string* text);

// What a save makes of the file as it stands now.
struct KeptMerge {
    std::string text;      // the whole file to save
    bool write = true;     // false: the file is left as it is (nothing new)
    std::string setAside;  // not "": why the file now there is kept under another name first
};

// Saves under the file's lock: `merge` is given the file's text as it is now
// (read again, in bounds; "" with `found` missing when there is none) and
// says what to save. A file that cannot be read is left as it is, and merge
// is not asked; one too long to read is set aside (renamed
// "<name>.damaged-<date>") before a new one is written, as is one merge
// asks to. A failure is said once a run.
void mergeKeptFile(KeptFile& file, const std::function<KeptMerge(const std::string& now, FileOpen found)>& merge);

// Saves `text` as the whole file, whatever it holds now: mergeKeptFile with
// a merge that takes `text`.
void saveKeptFile(KeptFile& file, const std::string& text);
