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

}  // namespace

std::FILE* platformOpenFile(const std::string& path, const char* mode) {
    return _wfopen(toWide(path).c_str(), toWide(mode).c_str());
}

std::string platformSaveFile(const std::string& path, const std::string& text) {
    const std::wstring file = toWide(path);
    const std::wstring temporary = file + L".new";
    // Text mode: the file has Windows line ends, as Notepad expects.
    std::FILE* f = _wfopen(temporary.c_str(), L"w");
    if (!f) return std::strerror(errno);
    bool ok = std::fputs(text.c_str(), f) >= 0;
    ok = std::fflush(f) == 0 && ok;
    ok = FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)))) && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        _wremove(temporary.c_str());
        return "cannot write the new file";
    }
    // Unlike POSIX rename, the C library's will not replace an existing file.
    if (MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return "";
    const std::string why = systemMessage(GetLastError());
    _wremove(temporary.c_str());
    return why;
}
