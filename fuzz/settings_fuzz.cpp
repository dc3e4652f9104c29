// Fuzz target: any bytes as the settings file. Reading must give a volume
// in 0..128, saving must write the three canonical lines, and reading those
// back must give the same settings.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_common.h"
#include "shell/assets.h"
#include "shell/settings.h"

namespace {
std::string canonical() {
    char text[64];
    std::snprintf(text, sizeof text, "SoundOn=%d\nMusicOn=%d\nVolume=%d\n", soundOn ? 1 : 0,
                  musicOn ? 1 : 0, volume);
    return text;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    writeFile("settings.dat", std::string(reinterpret_cast<const char*>(data), size));
    soundOn = musicOn = true;
    volume = 128;
    loadSettings();
    FUZZ_CHECK(volume >= 0 && volume <= 128);

    const bool sound = soundOn, music = musicOn;
    const int read = volume;
    saveSettings();
    FUZZ_CHECK(readFile("settings.dat") == canonical());

    soundOn = !sound;
    musicOn = !music;
    volume = 64;
    loadSettings();
    FUZZ_CHECK(soundOn == sound && musicOn == music && volume == read);

    // The buttons keep it in range from wherever it is.
    volumeUp();
    FUZZ_CHECK(volume >= 0 && volume <= 128);
    volumeDown();
    FUZZ_CHECK(volume >= 0 && volume <= 128);
    return 0;
}
