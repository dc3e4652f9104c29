// Opening data files without blocking: a stat of the path, an open that does
// not wait for a FIFO's writer, and the same test on what was opened.
#include "rules/data_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/file_open.h"

namespace {

// What stands where a regular file should, "" when it is one.
std::string notAFile(FileKind kind) {
    switch (kind) {
        case FileKind::regular: return "";
        case FileKind::folder: return "a folder, not a file";
        case FileKind::fifo: return "a FIFO, not a regular file";
        case FileKind::device: return "a device, not a regular file";
        case FileKind::socket: return "a socket, not a regular file";
        case FileKind::other: break;
    }
    return "not a regular file";
}

std::FILE* fail(FileOpen what, const std::string& reason, FileOpen* result, std::string* why) {
    if (result) *result = what;
    if (why) *why = reason;
    return nullptr;
}

FileOpen failureOf(int error) {
    return error == ENOENT || error == ENOTDIR ? FileOpen::missing : FileOpen::unusable;
}

}  // namespace

std::FILE* openDataFile(const std::string& path, FileOpen* result, std::string* why, bool bytes) {
    // The path is looked at first, so that no device is even opened.
    FileKind kind = FileKind::other;
    if (!platformFileKind(path, &kind)) return fail(failureOf(errno), std::strerror(errno), result, why);
    if (kind != FileKind::regular) return fail(FileOpen::unusable, notAFile(kind), result, why);
    // Something else may stand there by the time it is opened.
    std::FILE* file = platformOpenToRead(path, &kind, bytes);
    if (!file) return fail(failureOf(errno), std::strerror(errno), result, why);
    if (kind != FileKind::regular) {
        std::fclose(file);
        return fail(FileOpen::unusable, notAFile(kind), result, why);
    }
    if (result) *result = FileOpen::ok;
    return file;
}

FileOpen checkDataFile(const std::string& path, std::string* why) {
    FileOpen result = FileOpen::ok;
    if (std::FILE* file = openDataFile(path, &result, why)) std::fclose(file);
    return result;
}

FileOpen readDataFile(const std::string& path, std::string* text, std::string* why, size_t limit, bool bytes) {
    text->clear();
    FileOpen result = FileOpen::ok;
    std::FILE* file = openDataFile(path, &result, why, bytes);
    if (!file) return result;
    // Read in chunks up to one byte past the limit: the file's reported size
    // is never trusted.
    char chunk[16384];
    while (text->size() <= limit) {
        const size_t want = std::min(sizeof chunk, limit + 1 - text->size());
        const size_t n = std::fread(chunk, 1, want, file);
        if (n == 0) break;
        text->append(chunk, n);
    }
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) {
        text->clear();
        if (why) *why = std::strerror(error);
        return FileOpen::unusable;
    }
    if (text->size() > limit) {
        text->resize(limit);
        if (why)
            *why = "longer than " + (limit == kDataFileLimit ? std::string(kDataFileLimitText) : std::to_string(limit) + " bytes") +
                   ", far more than the game ever writes";
        return FileOpen::tooLarge;
    }
    return FileOpen::ok;
}

std::string shownText(const std::string& text) {
    std::string shown;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\\') {
            shown += "\\\\";
        } else if (c == 0) {
            shown += "\\0";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c < 0x20 || c == 0x7f) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            shown += code;
        } else {
            shown += ch;
        }
    }
    return shown;
}

namespace {
const char* outputProgram = "";

void checkOutput() {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return;
    const int error = errno;
    std::fprintf(stderr, "%s: cannot write the output: %s\n", outputProgram,
                 error ? std::strerror(error) : "write error");
    std::fflush(stderr);
    std::_Exit(1);
}
}  // namespace

void checkOutputAtExit(const char* program) {
    outputProgram = program;
    static const bool registered = std::atexit(checkOutput) == 0;
    (void)registered;
}
