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
