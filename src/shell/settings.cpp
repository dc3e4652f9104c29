// The player's audio settings in "./settings.dat", or the file start-up chose:
// read once at start-up, written on leaving the options screen and at exit.
#include "shell/settings.h"

#include <cstdio>
#include <string>

#include "shell/assets.h"
#include "shell/kept_file.h"
#include "rules/number_reader.h"

namespace {
KeptFile file{"./settings.dat"};

void addFault(std::string& faults, const std::string& fault) { faults += (faults.empty() ? "" : ", ") + fault; }

// Reads one "Key=%d" line as fscanf with "Key=%d\n" would: a key that does
// not match reads nothing and leaves `into` as it was, and the next key is
// tried from where the match stopped. A number too large for an int is
// named and taken as the largest int of its sign. A line not understood
// is added to `faults`.
NumberRead scanLine(FILE* f, const char* key, int* into, std::string& faults) {
    const bool keyFound = readText(f, key);
    int number;
    const NumberRead read = keyFound ? readNumber(f, &number) : NumberRead::none;
    if (read == NumberRead::none) {
        addFault(faults, keyFound ? std::string("no number after ") + key
                                  : std::string("no ") + key + " line where it belongs");
        return read;
    }
    if (read == NumberRead::outOfRange)
        std::fprintf(stderr, "pentavale: %s: the number after %s is too large; taken as %d\n", file.path.c_str(),
                     key, number);
    *into = number;
    skipBlanks(f);
    return read;
}
}  // namespace

void setSettingsFile(const std::string& path) { file = KeptFile{path}; }

void saveSettings() {
    const std::string text = "SoundOn=" + std::to_string(soundOn ? 1 : 0) + "\nMusicOn=" +
                             std::to_string(musicOn ? 1 : 0) + "\nVolume=" + std::to_string(volume) + "\n";
    saveKeptFile(file, text);
}

void loadSettings() {
    int v = 1;
    FILE* f = file.path.empty() ? nullptr : openKeptFile(file);
    if (!f) {
        soundOn = true;
        musicOn = true;
        applyVolume(kMaxVolume);
        return;
    }
    const int first = std::fgetc(f);
    const bool empty = first == EOF;
    if (!empty) std::ungetc(first, f);
    // The keys are matched in their fixed order; both switches share v.
    std::string faults;
    scanLine(f, "SoundOn=", &v, faults);
    soundOn = v > 0;
    scanLine(f, "MusicOn=", &v, faults);
    musicOn = v > 0;
    // The options screen and the mixer count on 0..128.
    int read = volume;
    if (scanLine(f, "Volume=", &read, faults) == NumberRead::ok && read != clampVolume(read))
        std::fprintf(stderr, "pentavale: %s: Volume=%d is outside 0..%d; using %d\n", file.path.c_str(), read,
                     kMaxVolume, clampVolume(read));
    volume = clampVolume(read);
    if (std::fgetc(f) != EOF) addFault(faults, "text after the last setting");
    if (empty) faults = "the file is empty";
    if (!faults.empty())
        std::fprintf(stderr, "pentavale: %s: not understood: %s; using SoundOn=%d MusicOn=%d Volume=%d\n",
                     file.path.c_str(), faults.c_str(), soundOn ? 1 : 0, musicOn ? 1 : 0, volume);
    applyVolume(volume);
    std::fclose(f);
}
