// What the native builds (SDL2 on Linux and on Windows) share: the audio
// device with ALSA kept quiet while it starts, the settings saved by the
// shutdown alone, and the hand-back to the console's menu.
#include <SDL_mixer.h>
#ifndef _WIN32
#include <dlfcn.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <thread>

#include "platform/platform.h"

namespace {

// A desktop sound server underruns with the handheld's 64-sample chunks.
constexpr int kMinAudioChunk = 512;

#ifndef _WIN32
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// ALSA writes every fault it meets while SDL looks for a sound device (no
// card, no default device) straight to standard error. Those are kept quiet
// while the audio starts; the game says once what came of it.
void quietAlsa(bool quiet) {
#ifndef _WIN32
    // SDL opens the same library by the same name, so the handler is shared.
    static void* alsa = dlopen("libasound.so.2", RTLD_NOW);
    if (!alsa) return;
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(quiet ? ignoreAlsaError : nullptr);
#endif
}

}  // namespace

int platformOpenAudio(int frequency, Uint16 format, int channels, int chunkSize) {
    quietAlsa(true);
    int result = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (result == 0) result = Mix_OpenAudio(frequency, format, channels, std::max(chunkSize, kMinAudioChunk));
    quietAlsa(false);
    return result;
}

// The game always ends through its shutdown, which saves the settings: a
// SIGTERM or SIGINT (a handheld's exit hotkey) arrives as a window close.
void platformSetSaveHandler(void (*)()) {}

// Every file is there from the start; the tests may pretend one is coming.
namespace {
std::string pretendComing;
}  // namespace
bool platformFileOnItsWay(const char* file) { return !pretendComing.empty() && pretendComing == file; }
void platformPretendOnItsWay(const char* file) { pretendComing = file ? file : ""; }
void platformSetArrivalHandler(void (*)(const char*)) {}
bool platformNewVersionReady() { return false; }

std::time_t platformTime() { return std::time(nullptr); }

bool platformHasWorkerCore() { return std::thread::hardware_concurrency() > 1; }

ShareOutcome platformShare(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0 ? ShareOutcome::copied : ShareOutcome::failed;
}

std::string platformAddress() { return ""; }

// Without the console's menu (any desktop, Windows) the program simply ends.
void platformHandBack() {
#ifndef _WIN32
    sync();
    if (chdir("/usr/gp2x") != 0) return;
    execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", static_cast<char*>(nullptr));
#endif
}

// No desktop or handheld buzzes, keeps a screen awake for the game or follows
// links; the screenshots may show the options of a device that buzzes.
namespace {
bool pretendVibration = false;
bool vibrationOn = true;
}  // namespace

void platformPlayingRoom(bool) {}
void platformVibrate(Vibration) {}
bool platformCanVibrate() { return pretendVibration; }
bool platformVibrationOn() { return vibrationOn; }
void platformSetVibrationOn(bool on) { vibrationOn = on; }
std::string platformLaunchLink() { return ""; }
bool platformNextLink(std::string*) { return false; }
void platformPretendVibration(bool can) { pretendVibration = can; }
