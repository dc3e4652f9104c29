// Headless harness: SDL under its dummy drivers, a scripted pad, a hook after
// every flip, and the debug log captured from standard output.
#include "harness.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "platform/data_layout.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/globals.h"
#include "shell/lifecycle.h"
#include "shell/progress_file.h"
#include "shell/room_file.h"

namespace fs = std::filesystem;

namespace {

// The audio observer is a plain function with no object of its own, so it finds the harness here.
// There is one slot: a later harness replaces an earlier one.
Harness* current = nullptr;

// A new folder `stem`-<random> in the system's folder for temporary files.
std::string makeTemporaryFolder(const char* stem) {
    // create_directory returns false when the name is already taken, and the loop then draws
    // another number. Other failures throw.
    std::random_device random;
    for (;;) {
        const fs::path folder = fs::temp_directory_path() / (stem + std::to_string(random()));
        if (fs::create_directory(folder)) return folder.string();
    }
}

void recordAudio(const char* kind, int slot) {
    if (!current) return;
    std::string name = std::string(kind) == "sound" ? soundName(slot) : trackName(slot);
    current->recordAudioEvent(std::string(kind) + ":" + name);
}

}  // namespace

// Standard output goes to a file while a screen runs, then is read back.
LogCapture::LogCapture() {
    // Text buffered so far belongs to the real output, so it is flushed before descriptor 1
    // changes.
    std::fflush(stdout);
    std::string name = (fs::temp_directory_path() / "pentavale-log-XXXXXX").string();
    // mkstemp writes the chosen name over the X's, so the path is copied only afterwards.
    int fd = mkstemp(name.data());
    path = name;
    saved = dup(1);
    dup2(fd, 1);
    close(fd);
}

// Puts the real output back and returns the captured text. A negative `saved` marks this as done,
// so a second call, or the destructor after it, changes nothing.
std::string LogCapture::finish() {
    if (saved < 0) return text;
    // Flushed while descriptor 1 is still the file, or the last lines would miss the capture.
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    saved = -1;
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    text = all.str();
    std::remove(path.c_str());
    return text;
}

LogCapture::~LogCapture() { finish(); }

void PadScript::press(int frame, int b) { presses[frame].push_back(b); }

void PadScript::press(int frame, std::initializer_list<int> buttons) {
    for (int b : buttons) press(frame, b);
}

// Both ends count: frames 3 to 5 hold the button for three frames.
void PadScript::hold(int firstFrame, int lastFrame, int b) {
    for (int f = firstFrame; f <= lastFrame; ++f) held[f].insert(b);
}

void PadScript::touch(int frame, PictureTouch::Phase phase, int x, int y) { touch(frame, {phase, x, y}); }

void PadScript::touch(int frame, const PictureTouch& t) { touches[frame].push_back(t); }

void PadScript::tap(int frame, int x, int y) {
    touch(frame, PictureTouch::down, x, y);
    touch(frame + 1, PictureTouch::up, x, y);
}

void PadScript::onFrame(std::function<void(int)> hook) { hooks.push_back(std::move(hook)); }

// Sets the held state of every button, pressed or not, so one held in the previous frame is let go
// when this frame does not list it.
void PadScript::prepare(int frame) {
    for (int b = 0; b < button::count; ++b) padScriptHold(b, held[frame].count(b) > 0);
    for (int b : presses[frame]) padScriptPress(b);
    for (const PictureTouch& t : touches[frame]) padScriptTouch(t);
}

// Frame 0's input is set before the screen runs. The first flip then reports frame 0 to the hooks
// and prepares frame 1. From flip `maxFrames` on, `stop` is called at each flip, as the screen may
// draw more before it returns.
void PadScript::install(int maxFrames, std::function<void()> stop) {
    frameCount = 0;
    delayList.clear();
    padScriptReset();
    platformSetPaced(false);
    prepare(0);
    platformSetFlipHook([this, maxFrames, stop] {
        int drawn = frameCount++;
        for (auto& hook : hooks) hook(drawn);
        if (frameCount >= maxFrames) stop();
        prepare(frameCount);
    });
    platformSetDelayHook([this](Uint32 ms) { delayList.push_back(ms); });
}

// The flip and delay hooks point at this script, so they must go before it does. The frame count
// and delays stay readable until the next install.
void PadScript::uninstall() {
    platformSetFlipHook(nullptr);
    platformSetDelayHook(nullptr);
    padScriptReset();
}

Harness::Harness() : Harness(Options()) {}

Harness::Harness(const Options& opts) : options(opts) {
    // SDL reads these variables when it initialises, so they are set before startUp.
    for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER"}) {
#ifdef _WIN32
        _putenv_s(name, "dummy");
#else
        setenv(name, "dummy", 1);
#endif
    }
    StartOptions start;
    start.audio = options.audio;
    start.assets = options.assets;
    start.font = options.font;
    start.settings = false;  // a test's own settings stay as it set them
    // and the screens keep no progress unless the test names a file.
    progress = Progress();
    setProgressFile("");
    setRoomFile("");
    {
        LogCapture quiet;  // the start-up's log lines are not the screen's
        startUp(start);
    }
    current = this;
    setAudioObserver(recordAudio);
}

// The observer goes first, so nothing played during shutdown is recorded.
Harness::~Harness() {
    setAudioObserver(nullptr);
    current = nullptr;
    shutDown();
    setProgressFile("./progress.dat");
    setRoomFile("./room.dat");
}

// Running out of frames only sets the game state to kStopped, so the screen function must watch
// that state to return. `finalState` is then kStopped, unless the screen changes it again.
int Harness::run(void (*screenFunction)(), int state, int maxFrames) {
    gamestate = GameState(state);
    audioEvents.clear();
    script.install(maxFrames, [] { gamestate = GameState(kStopped); });
    {
        LogCapture capture;
        screenFunction();
        logText = capture.finish();
    }
    script.uninstall();
    finalState = gamestate;
    return script.frames();
}

SDL_Color Harness::pixel(int x, int y) const {
    SDL_Color c = {0, 0, 0, 0};
    if (!screen || x < 0 || y < 0 || x >= screen->w || y >= screen->h) return c;
    SDL_LockSurface(screen);
    // Reads the surface as 16 bits a pixel. The pitch is in bytes, so half of it is the row length
    // in pixels: with a pitch of 640, (5, 2) is at index 645.
    Uint16 raw = static_cast<Uint16*>(screen->pixels)[y * screen->pitch / 2 + x];
    SDL_UnlockSurface(screen);
    SDL_GetRGB(raw, screen->format, &c.r, &c.g, &c.b);
    return c;
}

bool Harness::saveBmp(const std::string& path) const {
    return screen && SDL_SaveBMP(screen, path.c_str()) == 0;
}

// Fills a new folder with the game's data, less the entries named in `leaveOut`, and makes it the
// working directory, so relative paths resolve there until the destructor returns to the previous
// one.
ScratchDir::ScratchDir(std::initializer_list<const char*> leaveOut) {
    previous = fs::current_path().string();
    dir = makeTemporaryFolder("pentavale-scratch-");
    std::vector<const char*> entries(std::begin(kDataFolders), std::end(kDataFolders));
    entries.insert(entries.end(), std::begin(kDataFiles), std::end(kDataFiles));
    for (const char* entry : entries) {
        bool skip = false;
        for (const char* l : leaveOut) skip = skip || std::string(l) == entry;
        fs::path from = fs::path(PV_GAME_DIR) / entry;
        if (skip || !fs::exists(from)) continue;
#ifdef _WIN32
        // Windows lets only administrators make links: the data is copied.
        fs::copy(from, fs::path(dir) / entry, fs::copy_options::recursive);
#else
        fs::create_symlink(from, fs::path(dir) / entry);
#endif
    }
    fs::current_path(dir);
}

// Steps out before deleting, since Windows will not remove the current directory. Linked data is
// only unlinked, and the error code keeps the destructor from throwing.
ScratchDir::~ScratchDir() {
    fs::current_path(previous);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

// A file that cannot be opened reads as empty text.
std::string ScratchDir::read(const std::string& file) const {
    std::ifstream in(fs::path(dir) / file);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Replaces the file's earlier content. The temporary stream closes at the end of the statement, so
// the text is written out on return.
void ScratchDir::write(const std::string& file, const std::string& text) const {
    std::ofstream(fs::path(dir) / file) << text;
}
