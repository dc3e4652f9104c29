// The player's audio settings in "./settings.dat", or the file start-up chose:
// read once at start-up, written on leaving the options screen and at exit.
#include "shell/settings.h"

#include <SDL_mixer.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "shell/assets.h"

namespace {
std::string file = "./settings.dat";
// Written first and renamed over the file (same folder), so the file is always whole.
std::string temporary = "./settings.dat.new";
bool writeFailureSaid = false;

// A file that cannot be written is said once, not at every save.
void sayCannotWrite(int error) {
    if (writeFailureSaid) return;
    writeFailureSaid = true;
    std::fprintf(stderr, "Cannot write %s: %s\n", file.c_str(), std::strerror(error));
}

// Reads one "Key=%d" line; a key that does not match reads nothing and
// leaves `into` as it was, and the next key is tried from the same place.
void scanLine(FILE* f, const char* pattern, int* into) {
    if (std::fscanf(f, pattern, into) != 1) return;
}
}  // namespace

void setSettingsFile(const std::string& path) {
    file = path;
    temporary = path.empty() ? "" : path + ".new";
    writeFailureSaid = false;
}

void saveSettings() {
    if (file.empty()) return;
    FILE* f = std::fopen(temporary.c_str(), "w");
    if (!f) {
        sayCannotWrite(errno);
        return;
    }
    bool ok = std::fprintf(f, "SoundOn=%d\n", soundOn ? 1 : 0) > 0 &&
              std::fprintf(f, "MusicOn=%d\n", musicOn ? 1 : 0) > 0 &&
              std::fprintf(f, "Volume=%d\n", volume) > 0;
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), file.c_str()) != 0) {
        sayCannotWrite(errno);
        std::remove(temporary.c_str());
    }
}

void loadSettings() {
    int v = 1;
    FILE* f = std::fopen(file.c_str(), "r");
    if (!f) {
        soundOn = true;
        musicOn = true;
        Mix_Volume(0, 128);
        Mix_Volume(1, 128);
        Mix_VolumeMusic(128);
        return;
    }
    // The keys are matched in their fixed order; both switches share v.
    scanLine(f, "SoundOn=%d\n", &v);
    soundOn = v > 0;
    scanLine(f, "MusicOn=%d\n", &v);
    musicOn = v > 0;
    scanLine(f, "Volume=%d\n", &volume);
    applyVolume(volume);
    std::fclose(f);
}
