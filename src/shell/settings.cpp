// The player's audio settings in "./settings.dat", or the file start-up chose:
// read once at start-up, written on leaving the options screen and at exit.
#include "shell/settings.h"

#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "shell/assets.h"
#include "rules/number_reader.h"

namespace {
std::string file = "./settings.dat";
bool writeFailureSaid = false;

// A file that cannot be written is said once, not at every save.
void sayCannotWrite(const std::string& why) {
    if (writeFailureSaid) return;
    writeFailureSaid = true;
    std::fprintf(stderr, "Cannot write %s: %s\n", file.c_str(), why.c_str());
}

// Reads one "Key=%d" line as fscanf with "Key=%d\n" would: a key that does
// not match reads nothing and leaves `into` as it was, and the next key is
// tried from where the match stopped. A number too large for an int is
// named and taken as the largest int of its sign.
NumberRead scanLine(FILE* f, const char* key, int* into) {
    if (!readText(f, key)) return NumberRead::none;
    int number;
    const NumberRead read = readNumber(f, &number);
    if (read == NumberRead::none) return read;
    if (read == NumberRead::outOfRange)
        std::fprintf(stderr, "pentavale: %s: the number after %s is too large; taken as %d\n", file.c_str(),
                     key, number);
    *into = number;
    skipBlanks(f);
    return read;
}
}  // namespace

void setSettingsFile(const std::string& path) {
    file = path;
    writeFailureSaid = false;
}

void saveSettings() {
    if (file.empty()) return;
    const std::string text = "SoundOn=" + std::to_string(soundOn ? 1 : 0) + "\nMusicOn=" +
                             std::to_string(musicOn ? 1 : 0) + "\nVolume=" + std::to_string(volume) + "\n";
    const std::string why = platformSaveFile(file, text);
    if (!why.empty()) sayCannotWrite(why);
}

void loadSettings() {
    int v = 1;
    FILE* f = platformOpenFile(file, "r");
    if (!f) {
        soundOn = true;
        musicOn = true;
        applyVolume(kMaxVolume);
        return;
    }
    // The keys are matched in their fixed order; both switches share v.
    scanLine(f, "SoundOn=", &v);
    soundOn = v > 0;
    scanLine(f, "MusicOn=", &v);
    musicOn = v > 0;
    // The options screen and the mixer count on 0..128.
    int read = volume;
    if (scanLine(f, "Volume=", &read) == NumberRead::ok && read != clampVolume(read))
        std::fprintf(stderr, "pentavale: %s: Volume=%d is outside 0..%d; using %d\n", file.c_str(), read,
                     kMaxVolume, clampVolume(read));
    volume = clampVolume(read);
    applyVolume(volume);
    std::fclose(f);
}
