// Looking at a file and opening it to read, as each system does it: plain
// functions without SDL, which the rules' data files (and so the tools) use.
#pragma once

#include <cstdio>
#include <string>

// What stands at a path.
enum class FileKind { regular, folder, fifo, device, socket, other };

// What stands at `path` (UTF-8); false, with errno set, when the system
// cannot look (nothing there, no permission).
bool platformFileKind(const std::string& path, FileKind* kind);

// Opens `path` (UTF-8) to read without ever waiting on it (for a FIFO's
// writer, a device) and says what it opened, which may not be what stood
// there a moment before; the caller closes what is not regular. As text, or
// with `bytes` every byte as it stands (Windows' text mode turns CR LF into
// LF and ends at a ^Z). Null, with errno set, when it cannot be opened.
std::FILE* platformOpenToRead(const std::string& path, FileKind* kind, bool bytes);
