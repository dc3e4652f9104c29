// Opening the game's files for reading without ever waiting on them: only a
// regular file is opened, so a FIFO, a device or a folder in a data file's
// place is told apart and treated as that file missing.
#pragma once

#include <cstdio>
#include <string>

enum class FileOpen {
    ok,
    missing,   // nothing there
    unusable,  // something there that cannot be read as a file
};

// Opens `path` (UTF-8) for reading as text when it is a regular file. Null
// unless the result is ok; `why` then says what stood in the way, in the
// system's words ("Permission denied") or as "a FIFO, not a regular file".
std::FILE* openDataFile(const std::string& path, FileOpen* result = nullptr, std::string* why = nullptr);

// The same test without keeping the file open, for loaders that take a path.
FileOpen checkDataFile(const std::string& path, std::string* why = nullptr);
