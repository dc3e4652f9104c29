// Finds the game's data folder and the player's settings file.
#include "platform/game_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/data_layout.h"
#include "platform/platform.h"

namespace {

// Derives both the data folder and the settings location from the path of the running binary. The
// platform functions at the end read the process state (the /proc link, the environment, the user
// database) and hand it as plain arguments to findDataFolder and chooseSettingsFile, which decide
// by probing the file system. Nothing is cached, so each call searches again. Failure travels back
// as an empty string or a problem text, and only the platform functions print.
bool isFolder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A folder holds the game's data when any of its parts is there, so a
// folder missing one part still runs (and names what it misses).
bool holdsData(const std::string& folder) {
    auto holds = [&](const char* part) { return access((folder + "/" + part).c_str(), F_OK) == 0; };
    for (const char* part : kDataFolders)
        if (holds(part)) return true;
    for (const char* part : kDataFiles)
        if (holds(part)) return true;
    return false;
}

std::string installedFolder(const std::string& exeFolder, const std::string& installedData) {
    // Normalising works on the text alone: "/usr/bin" with "../share/game" gives
    // "/usr/share/game", and symbolic links are not resolved.
    return std::filesystem::path(exeFolder + "/" + installedData).lexically_normal();
}

bool isAbsolute(const char* path) { return path && path[0] == '/'; }

// Makes the absolute `folder` and any missing parents (mode 0700, as the base
// directory rules ask). Empty on success, else the reason.
std::string makeFolders(const std::string& folder) {
    // The search starts at 1 to skip the root slash. For "/home/ann/.config" the passes make
    // "/home", "/home/ann", then the whole path, where `end` is npos.
    for (size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        std::string part = folder.substr(0, end);
        // Parents usually exist already, so EEXIST is fine if the path is a folder or a link to
        // one; a plain file in the way is reported as ENOTDIR.
        if (mkdir(part.c_str(), 0700) != 0 && !(errno == EEXIST && isFolder(part)))
            return std::strerror(errno == EEXIST ? ENOTDIR : errno);
        if (end == std::string::npos) return "";
    }
}

// The folder of the running program, or "" when the system does not say.
std::string executableFolder() {
    char exe[PATH_MAX];
    // readlink adds no terminating null, so the string is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return "";
    std::string folder(exe, static_cast<size_t>(n));
    folder.erase(folder.rfind('/'));
    // A program directly under the root, such as "/game", leaves nothing before its slash.
    return folder.empty() ? "/" : folder;
}

}  // namespace

std::string findDataFolder(const std::string& exeFolder, const std::string& installedData) {
    if (holdsData(exeFolder)) return exeFolder;
    std::string installed = installedFolder(exeFolder, installedData);
    return holdsData(installed) ? installed : "";
}

SettingsPlace chooseSettingsFile(const std::string& exeFolder, const std::string& installedData,
                                 const char* xdgConfigHome, const char* home) {
    SettingsPlace place;
    // Comparing strings works because both sides come from installedFolder. When no data is found
    // the left side is "", which counts as not installed.
    bool installed = findDataFolder(exeFolder, installedData) == installedFolder(exeFolder, installedData);
    if (!installed && access(exeFolder.c_str(), W_OK) == 0) {
        place.file = exeFolder + "/" + kSettingsName;
        return place;
    }
    std::string config;
    if (isAbsolute(xdgConfigHome)) {
        config = xdgConfigHome;
    } else if (isAbsolute(home)) {
        config = std::string(home) + "/.config";
    } else {
        place.problem = "no home folder for the settings file: the settings will not be saved";
        return place;
    }
    std::string folder = config + "/pentavale";
    std::string why = makeFolders(folder);
    if (!why.empty()) {
        place.problem = "cannot make the settings folder " + folder + ": " + why +
                        "; the settings will not be saved";
        return place;
    }
    place.file = folder + "/" + kSettingsName;
    return place;
}

std::string platformLeftBehindFile(const std::string& name) {
    const std::string exe = executableFolder();
    // Goes on only when the data lies beside the executable in a read-only folder, the case where
    // chooseSettingsFile turns to the player's folder.
    if (exe.empty() || findDataFolder(exe, PV_INSTALLED_DATA) != exe || access(exe.c_str(), W_OK) == 0) return "";
    const std::string path = exe + "/" + name;
    return access(path.c_str(), F_OK) == 0 ? path : "";
}

void platformEnterGameFolder() {
    std::string exe = executableFolder();
    std::string data = exe.empty() ? "" : findDataFolder(exe, PV_INSTALLED_DATA);
    if (!data.empty() && chdir(data.c_str()) != 0)
        std::fprintf(stderr, "pentavale: cannot enter the game's folder %s: %s\n", data.c_str(), std::strerror(errno));
}

std::string platformSettingsFile() {
    std::string exe = executableFolder();
    if (exe.empty()) return std::string("./") + kSettingsName;  // no way to know: the working directory
    const char* home = std::getenv("HOME");
    if (!isAbsolute(home)) {
        const passwd* user = getpwuid(getuid());
        // A null `home` is allowed here, since isAbsolute rejects it.
        home = user ? user->pw_dir : nullptr;
    }
    SettingsPlace place = chooseSettingsFile(exe, PV_INSTALLED_DATA, std::getenv("XDG_CONFIG_HOME"), home);
    if (!place.problem.empty()) std::fprintf(stderr, "pentavale: %s\n", place.problem.c_str());
    return place.file;
}
