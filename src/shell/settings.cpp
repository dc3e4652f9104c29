// The player's audio settings in "./settings.dat": read once at start-up,
// written on leaving the options screen and at exit.
#include "shell/settings.h"

#include <SDL_mixer.h>
#include <unistd.h>

#include <cstdio>

#include "shell/assets.h"

namespace {
const char kFile[] = "./settings.dat";
// Written first and renamed over the file, so the file is always whole.
const char kTemporary[] = "./settings.dat.new";

// Reads one "Key=%d" line; a key that does not match reads nothing and
// leaves `into` as it was, and the next key is tried from the same place.
void scanLine(FILE* f, const char* pattern, int* into) {
    if (std::fscanf(f, pattern, into) != 1) return;
}
}  // namespace

void saveSettings() {
    FILE* f = std::fopen(kTemporary, "w");
    if (!f) return;
    bool ok = std::fprintf(f, "SoundOn=%d\n", soundOn ? 1 : 0) > 0 &&
              std::fprintf(f, "MusicOn=%d\n", musicOn ? 1 : 0) > 0 &&
              std::fprintf(f, "Volume=%d\n", volume) > 0;
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(kTemporary, kFile) != 0) {
        std::fprintf(stderr, "Cannot write %s\n", kFile);
        std::remove(kTemporary);
    }
}

void loadSettings() {
    int v = 1;
    FILE* f = std::fopen(kFile, "r");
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
