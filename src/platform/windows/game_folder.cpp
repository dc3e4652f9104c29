// Start-up on Windows: the console the game was started from, the game's
// folder (the executable's, with the data beside it) and the settings file.
#include <shlobj.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/data_layout.h"
#include "platform/platform.h"
#include "platform/windows/text.h"

namespace {

// The game is a windowed program, so Windows gives it no console. Output
// redirected to a file or a pipe arrives on its own; started from a console
// without that, the debug log is written to that console.
void useParentConsole() {
    auto unset = [](DWORD which) {
        HANDLE h = GetStdHandle(which);
        return !h || h == INVALID_HANDLE_VALUE || GetFileType(h) == FILE_TYPE_UNKNOWN;
    };
    const bool out = unset(STD_OUTPUT_HANDLE), err = unset(STD_ERROR_HANDLE);
    if ((out || err) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (out) std::freopen("CONOUT$", "w", stdout);
        if (err) std::freopen("CONOUT$", "w", stderr);
    }
    // Windows' C library buffers a file or pipe whole; the log is short, and
    // is kept to its last line even when the game is ended from outside.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
}

std::wstring executableFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return L"";
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L"\\/"));
}

// A folder holds the game's data when any of its parts is there, so a
// folder missing one part still runs (and names what it misses).
bool holdsData(const std::wstring& folder) {
    auto holds = [&](const char* part) {
        const std::wstring name(part, part + std::strlen(part));  // the names are ASCII
        return GetFileAttributesW((folder + L"\\" + name).c_str()) != INVALID_FILE_ATTRIBUTES;
    };
    for (const char* part : kDataFolders)
        if (holds(part)) return true;
    for (const char* part : kDataFiles)
        if (holds(part)) return true;
    return false;
}

// Whether a file can be made in `folder`: asked of the folder itself, since
// its attributes say nothing of who may write there (Program Files).
bool canWriteIn(const std::wstring& folder) {
    const std::wstring probe = folder + L"\\" + toWide(kSettingsName) + L".probe";
    HANDLE h = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

// The player's roaming application data folder, "" when Windows has none.
std::wstring appDataFolder() {
    wchar_t* path = nullptr;
    std::wstring folder;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &path) == S_OK) folder = path;
    CoTaskMemFree(path);
    return folder;
}

}  // namespace

void platformEnterGameFolder() {
    useParentConsole();
    const std::wstring folder = executableFolder();
    if (folder.empty() || !holdsData(folder)) return;
    if (!SetCurrentDirectoryW(folder.c_str()))
        std::fprintf(stderr, "pentavale: cannot enter the game's folder %s\n", toUtf8(folder).c_str());
}

std::string platformLeftBehindFile(const std::string& name) {
    const std::wstring exe = executableFolder();
    if (exe.empty() || !holdsData(exe) || canWriteIn(exe)) return "";
    const std::wstring path = exe + L"\\" + toWide(name);
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES ? toUtf8(path) : "";
}

std::string platformSettingsFile() {
    const std::wstring exe = executableFolder();
    if (exe.empty()) return std::string("./") + kSettingsName;
    if (canWriteIn(exe)) return toUtf8(exe + L"\\" + toWide(kSettingsName));
    const std::wstring appData = appDataFolder();
    if (appData.empty()) {
        std::fprintf(stderr, "pentavale: no application data folder for the settings file: the settings will not be saved\n");
        return "";
    }
    const std::wstring folder = appData + L"\\Pentavale";
    if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        std::fprintf(stderr, "pentavale: cannot make the settings folder %s; the settings will not be saved\n",
                     toUtf8(folder).c_str());
        return "";
    }
    return toUtf8(folder + L"\\" + toWide(kSettingsName));
}
