// Files by name on Windows: the game's names are UTF-8, Windows' own C
// library reads narrow names in the ANSI code page, so every name goes
// through the wide-character calls ("C:\Users\Jürgen\...").
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/windows/text.h"

namespace {

std::string systemMessage(DWORD error) {
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = text ? toUtf8(text) : "error " + std::to_string(error);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
        message.pop_back();
    return message;
}

// Unlike POSIX rename, the C library's will not replace an existing file.
// While another program opens or replaces the file itself (another copy of
// the game saving it too), Windows refuses for a moment: tried again then.
std::string replaceFile(const wchar_t* from, const std::wstring& to) {
    constexpr int kTries = 100;
    for (int tries = 1;; ++tries) {
        if (MoveFileExW(from, to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return "";
        const DWORD error = GetLastError();
        const bool busy = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
                          error == ERROR_LOCK_VIOLATION;
        if (!busy || tries == kTries) return systemMessage(error);
        Sleep(10);
    }
}

}  // namespace

// Each save writes a temporary file of its own beside the file, so copies
// of the game saving at once never write into each other's, and replaces
// the file with it only once it is whole on the disk.
std::string platformSaveFile(const std::string& path, const std::string& text) {
    const std::wstring file = toWide(path);
    const size_t slash = file.find_last_of(L"/\\");
    const std::wstring folder = slash == std::wstring::npos ? L"." : file.substr(0, slash + 1);
    wchar_t temporary[MAX_PATH + 1];
    // Makes the file, with a name no other save in the folder has now.
    if (!GetTempFileNameW(folder.c_str(), L"pv", 0, temporary)) return systemMessage(GetLastError());
    // Text mode: the file has Windows line ends, as Notepad expects.
    std::FILE* f = _wfopen(temporary, L"w");
    if (!f) {
        const std::string why = std::strerror(errno);
        _wremove(temporary);
        return why;
    }
    std::string why;
    if (std::fputs(text.c_str(), f) < 0 || std::fflush(f) != 0) why = std::strerror(errno);
    if (why.empty() && !FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)))))
        why = systemMessage(GetLastError());
    if (std::fclose(f) != 0 && why.empty()) why = std::strerror(errno);
    if (why.empty()) why = replaceFile(temporary, file);
    if (!why.empty()) _wremove(temporary);
    return why;
}

struct FileLock {
    HANDLE file;
};

// The lock file is opened with no sharing: while one copy holds it open,
// another's open fails and is tried again; it goes when the holder closes it.
FileLock* platformLockFile(const std::string& path) {
    const std::wstring name = toWide(path + ".lock");
    // Held by another copy: ten seconds at most (a save takes milliseconds).
    // Being removed by its holder reads as access denied, as does a folder
    // that takes no file: half a second for that.
    int busy = 0, denied = 0;
    for (;;) {
        HANDLE h = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (h != INVALID_HANDLE_VALUE) return new FileLock{h};
        const DWORD error = GetLastError();
        if (error == ERROR_SHARING_VIOLATION ? ++busy > 1000 : error != ERROR_ACCESS_DENIED || ++denied > 50)
            return nullptr;
        Sleep(10);
    }
}

void platformUnlockFile(FileLock* lock) {
    if (!lock) return;
    CloseHandle(lock->file);
    delete lock;
}

std::string platformRenameFile(const std::string& path, const std::string& newPath) {
    // Without MOVEFILE_REPLACE_EXISTING nothing standing there is replaced.
    if (MoveFileExW(toWide(path).c_str(), toWide(newPath).c_str(), MOVEFILE_WRITE_THROUGH)) return "";
    return systemMessage(GetLastError());
}

// The saves' temporaries are GetTempFileNameW's "pvXXXX.tmp" in the file's folder.
void platformRemoveLeftovers(const std::string& path) {
    const std::wstring file = toWide(path);
    const size_t slash = file.find_last_of(L"/\\");
    const std::wstring folder = slash == std::wstring::npos ? L".\\" : file.substr(0, slash + 1);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"pv????.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    auto ticks = [](const FILETIME& t) { return (ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    const ULONGLONG minute = 60ULL * 10000000;  // FILETIME counts 100 ns
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (ticks(found.ftLastWriteTime) + minute < ticks(now)) DeleteFileW((folder + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}
