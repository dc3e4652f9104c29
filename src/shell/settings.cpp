// The player's audio settings in kSettingsName in the working folder, or the
// file start-up chose: read once at start-up; on leaving the options screen
// and at exit read again and merged: only the settings the player changed
// are put into what the file holds now (another copy of the game may have
// saved it), and the file is written only when that changes it (or it is
// missing).
#include "shell/settings.h"

#include <cstdio>
#include <string>

#include "platform/data_layout.h"
#include "shell/assets.h"
#include "shell/kept_file.h"
#include "rules/number_reader.h"

namespace {
KeptFile file{std::string("./") + kSettingsName};

struct Settings {
    bool soundOn, musicOn;
    int volume;
};

// The settings as the file held them at start-up (or the defaults), or as
// this run last saved them: a global that differs from it is the player's
// change. Unset until a file was read, when every setting counts as changed.
Settings kept;
bool keptKnown = false;

void addFault(std::string& faults, const std::string& fault) { faults += (faults.empty() ? "" : ", ") + fault; }

// Reads one "Key=%d" line as fscanf with "Key=%d\n" would: a key that does
// not match reads nothing and leaves `into` as it was, and the next key is
// tried from where the match stopped. A number too large for an int is
// named (when `tell`) and taken as the largest int of its sign. A line not
// understood is added to `faults`.
NumberRead scanLine(TextReader& f, const char* key, int* into, std::string& faults, bool tell) {
    const bool keyFound = readText(f, key);
    int number;
    const NumberRead read = keyFound ? readNumber(f, &number) : NumberRead::none;
    if (read == NumberRead::none) {
        addFault(faults, keyFound ? std::string("no number after ") + key
                                  : std::string("no ") + key + " line where it belongs");
        return read;
    }
    if (read == NumberRead::outOfRange && tell)
        std::fprintf(stderr, "pentavale: %s: the number after %s is too large; taken as %d\n", file.path.c_str(),
                     key, number);
    *into = number;
    skipBlanks(f);
    return read;
}

// The file's text read into `s` (which holds what a missing line leaves),
// naming its faults on standard error when `tell`.
void readSettings(const std::string& text, Settings& s, bool tell) {
    TextReader f(text);
    int v = 1;
    // The keys are matched in their fixed order; both switches share v.
    std::string faults;
    scanLine(f, "SoundOn=", &v, faults, tell);
    s.soundOn = v > 0;
    scanLine(f, "MusicOn=", &v, faults, tell);
    s.musicOn = v > 0;
    // The options screen and the mixer count on 0..128.
    int read = s.volume;
    if (scanLine(f, "Volume=", &read, faults, tell) == NumberRead::ok && read != clampVolume(read) && tell)
        std::fprintf(stderr, "pentavale: %s: Volume=%d is outside 0..%d; using %d\n", file.path.c_str(), read,
                     kMaxVolume, clampVolume(read));
    s.volume = clampVolume(read);
    if (!f.atEnd()) addFault(faults, "text after the last setting");
    if (text.empty()) faults = "the file is empty";
    if (!faults.empty() && tell)
        std::fprintf(stderr, "pentavale: %s: not understood: %s; using SoundOn=%d MusicOn=%d Volume=%d\n",
                     file.path.c_str(), faults.c_str(), s.soundOn ? 1 : 0, s.musicOn ? 1 : 0, s.volume);
}

std::string settingsText(const Settings& s) {
    return "SoundOn=" + std::to_string(s.soundOn ? 1 : 0) + "\nMusicOn=" + std::to_string(s.musicOn ? 1 : 0) +
           "\nVolume=" + std::to_string(s.volume) + "\n";
}
}  // namespace

void setSettingsFile(const std::string& path) {
    file = KeptFile{path};
    keptKnown = false;
}

void saveSettings() {
    const Settings now{soundOn, musicOn, volume};
    const bool soundChanged = !keptKnown || now.soundOn != kept.soundOn;
    const bool musicChanged = !keptKnown || now.musicOn != kept.musicOn;
    const bool volumeChanged = !keptKnown || now.volume != kept.volume;
    mergeKeptFile(file, [&](const std::string& text, FileOpen found) {
        // A missing file takes what this run started with.
        Settings merged = keptKnown ? kept : now;
        if (found == FileOpen::ok) {
            merged = {true, true, kMaxVolume};
            readSettings(text, merged, false);
        }
        if (soundChanged) merged.soundOn = now.soundOn;
        if (musicChanged) merged.musicOn = now.musicOn;
        if (volumeChanged) merged.volume = now.volume;
        const std::string written = settingsText(merged);
        return KeptMerge{written, written != text, ""};
    });
    // What this run set is kept from now on; what it did not change stays
    // measured against what the file held.
    kept = {soundChanged ? now.soundOn : kept.soundOn, musicChanged ? now.musicOn : kept.musicOn,
            volumeChanged ? now.volume : kept.volume};
    keptKnown = true;
}

void loadSettings() {
    std::string text;
    if (file.path.empty() || readKeptFile(file, &text) != FileOpen::ok) {
        soundOn = true;
        musicOn = true;
        applyVolume(kMaxVolume);
        kept = {soundOn, musicOn, volume};
        keptKnown = !file.path.empty();
        return;
    }
    Settings s{soundOn, musicOn, volume};
    readSettings(text, s, true);
    soundOn = s.soundOn;
    musicOn = s.musicOn;
    volume = s.volume;
    applyVolume(volume);
    kept = s;
    keptKnown = true;
}
