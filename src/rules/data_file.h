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
    tooLarge,  // a file longer than it may be (only readDataFile says so)
};

// The most any of the game's text files may hold: far above any real one
// (a level file is 1 kB, a long-played progress file a few kB).
constexpr size_t kDataFileLimit = 1000000;
constexpr const char kDataFileLimitText[] = "1 MB";

// Opens `path` (UTF-8) for reading as text when it is a regular file. Null
// unless the result is ok; `why` then says what stood in the way, in the
// system's words ("Permission denied") or as "a FIFO, not a regular file".
// With `bytes`, every byte is read as it stands (on Windows text ends its
// lines in CR LF and stops at a ^Z; a catalog must not).
std::FILE* openDataFile(const std::string& path, FileOpen* result = nullptr, std::string* why = nullptr,
                        bool bytes = false);

// The same test without keeping the file open, for loaders that take a path.
FileOpen checkDataFile(const std::string& path, std::string* why = nullptr);

// Reads the whole of `path` into `text`, never more than `limit` bytes and
// whatever size the file reports (it may grow while it is read, or be a
// link to a file of the system that never ends): a longer one is tooLarge,
// with `why` saying so, and `text` holds its first `limit` bytes.
FileOpen readDataFile(const std::string& path, std::string* text, std::string* why = nullptr,
                      size_t limit = kDataFileLimit, bool bytes = false);

// `text` as a message may quote it on one line: a NUL, a backslash and
// every control character shown escaped ("\0", "\\", "\t", "\x1b").
std::string shownText(const std::string& text);

// For the tools that print what they make: at exit, when standard output
// could not all be written (a full disk, /dev/full, a closed pipe), says so
// on standard error as "`program`: cannot write the output: why" and makes
// the exit status 1.
void checkOutputAtExit(const char* program);
