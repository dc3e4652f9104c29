// The browser stand-in for the handheld: SDL2 under Emscripten, the keyboard,
// the browser's gamepads and the page's on-screen pad as joystick 0, touches
// on the picture, the 16-bit screen shown on the page's canvas, a 30 Hz frame
// clock that yields to the browser and stops while the page is hidden,
// the kept files copied to the browser's storage as they are saved and a
// closing card instead of the menu.
#include "platform/platform.h"

#include "platform/core.h"
#include "platform/data_layout.h"
#include "platform/sdl2/input.h"

#include <SDL_mixer.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The browser's audio runs on the page's own thread: a larger buffer rides
// out a slow frame.
constexpr int kMinAudioChunk = 2048;

SDL_Window* window = nullptr;
SDL_Surface* shown = nullptr;       // the 16-bit screen the game draws on
std::vector<Uint32> colourOf;       // 16-bit pixel to the canvas's pixel
// Input the page scripts frame by frame (the browser tests use it).
struct ScriptFrame {
    Uint32 held;
    std::vector<int> presses;
};
std::deque<ScriptFrame> scriptFrames;
bool scriptRunning = false;

// The page's on-screen pad: how many of its controls hold each button.
bool padHeld[button::count] = {};

// While the page is hidden no frame runs and the play clock stands still:
// the clock counts the milliseconds the page was shown.
bool pageHidden = false;
double hiddenSince = 0;
double hiddenTotal = 0;

int frameCount = 0;
// For the browser tests: no frame past this one starts (-1: no limit), so
// input given between two frames lands in a known frame.
int frameGate = -1;
// The page's files lie at the root of its file system.
std::string pagePath(const char* name) { return std::string("/") + name; }
// The files the game keeps, each copied to the browser's storage under its
// key as it is saved (the progress and the room lie beside the settings, as
// on every build); the page puts them back on the next visit.
struct StoredFile {
    std::string path;
    const char* key;
    std::string stored;  // the text last put in the storage, or found there
};
StoredFile storedFiles[] = {{pagePath(kSettingsName), "pentavale-settings", ""},
                            {pagePath(kProgressName), "pentavale-progress", ""},
                            {pagePath(kRoomName), "pentavale-room", ""},
                            {pagePath(kLanguageName), "pentavale-language", ""}};
void (*saveHandler)() = nullptr;
void (*arrivalHandler)(const char*) = nullptr;

// Hands each file the page has put in the file system since the last frame
// (Module.pvArrived, see index.html) to the game.
void takeArrivals() {
    char name[256];
    while (EM_ASM_INT({
        var q = Module["pvArrived"];
        if (!q || !q.length) return 0;
        stringToUTF8("./" + q.shift(), $0, $1);
        return 1;
    }, name, int(sizeof name)))
        if (arrivalHandler) arrivalHandler(name);
}

// Copies the 16-bit screen to the canvas, each colour widened as SDL widens
// it on the desktop.
void present() {
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target || !shown || target->format->BytesPerPixel != 4) return;
    if (colourOf.empty()) {
        colourOf.resize(65536);
        for (Uint32 p = 0; p < 65536; ++p) {
            Uint8 r, g, b;
            SDL_GetRGB(p, shown->format, &r, &g, &b);
            colourOf[p] = SDL_MapRGB(target->format, r, g, b);
        }
    }
    const int w = std::min(shown->w, target->w), h = std::min(shown->h, target->h);
    for (int y = 0; y < h; ++y) {
        const Uint16* from = reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(shown->pixels) + y * shown->pitch);
        Uint32* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
        for (int x = 0; x < w; ++x) to[x] = colourOf[from[x]];
    }
    SDL_UpdateWindowSurface(window);
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()) : "";
}

StoredFile* storedFileAt(const std::string& path) {
    for (StoredFile& file : storedFiles)
        if (path == file.path) return &file;
    return nullptr;
}

void applyScriptFrame() {
    if (scriptFrames.empty()) {
        if (scriptRunning) {
            for (int b = 0; b < button::count; ++b) padScriptHold(b, false);
            scriptRunning = false;
        }
        return;
    }
    ScriptFrame f = scriptFrames.front();
    scriptFrames.pop_front();
    scriptRunning = true;
    for (int b = 0; b < button::count; ++b) padScriptHold(b, (f.held >> b) & 1);
    for (int b : f.presses) padScriptPress(b);
}

// Takes the page's next input (see index.html): a control of the on-screen
// pad or a touch on the picture. False when there is none.
bool takePageInput() {
    const int code = EM_ASM_INT({
        var q = Module["pvInput"];
        return q && q.length ? q.shift() : -1;
    });
    if (code < 0) return false;
    // The game names the on-screen pad's buttons, or the mouse's clicks, until
    // a key or a gamepad is pressed again.
    core::usedInput((code >> 28) && ((code >> 27) & 1) ? InputKind::mouse : InputKind::touch);
    if (code >> 28) {
        const int phase = (code >> 24) & 3;
        const int x = ((code >> 12) & 4095) - 1024, y = (code & 4095) - 1024;
        // Bit 26: a second finger, or the mouse's right button; bit 27: the mouse.
        PictureTouch t{static_cast<PictureTouch::Phase>(phase), x, y};
        t.second = (code >> 26) & 1;
        t.mouse = (code >> 27) & 1;
        if (phase <= PictureTouch::up) core::touch(t);
    } else if (code / 2 < button::count) {
        padHeld[code / 2] = code & 1;
        core::button(code / 2, code & 1);
    }
    return true;
}

}  // namespace

// The page's hooks into the running game.
extern "C" {
EMSCRIPTEN_KEEPALIVE int pvFrameCount() { return frameCount; }
// Lets the game run up to frame `last` and wait there; -1 lets it run on.
EMSCRIPTEN_KEEPALIVE void pvGateFrames(int last) { frameGate = last; }
// Queues one frame of scripted input holding the buttons of `held` (bit n
// is button n); pvScriptPress adds a press to the frame queued last.
EMSCRIPTEN_KEEPALIVE void pvScriptFrame(Uint32 held) { scriptFrames.push_back({held, {}}); }
EMSCRIPTEN_KEEPALIVE void pvScriptPress(int b) {
    if (!scriptFrames.empty() && b >= 0 && b < button::count) scriptFrames.back().presses.push_back(b);
}
EMSCRIPTEN_KEEPALIVE int pvScriptFramesLeft() { return static_cast<int>(scriptFrames.size()); }
// The page was hidden (1) or shown again (0).
EMSCRIPTEN_KEEPALIVE void pvPagePaused(int hidden) {
    if (bool(hidden) == pageHidden) return;
    pageHidden = hidden;
    const double now = emscripten_get_now();
    if (pageHidden)
        hiddenSince = now;
    else
        hiddenTotal += now - hiddenSince;
}
// The play clock, in seconds since the game started.
EMSCRIPTEN_KEEPALIVE double pvPlayClock() {
    const double now = pageHidden ? hiddenSince : emscripten_get_now();
    return (now - hiddenTotal) / 1000;
}
// The page is hidden or being left: what the game saves there goes to the
// storage with the save.
EMSCRIPTEN_KEEPALIVE void pvPageHidden() {
    if (saveHandler) saveHandler();
}
}

int platformInit(Uint32 flags) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    int result = SDL_Init(flags | ((flags & SDL_INIT_JOYSTICK) ? SDL_INIT_GAMECONTROLLER : 0));
    for (StoredFile& file : storedFiles) file.stored = fileText(file.path);
    return result;
}

SDL_Surface* platformSetVideoMode(int width, int height, int bpp, Uint32 flags) {
    if (bpp != 16) return nullptr;  // the game draws in 16 bits only
    window = SDL_CreateWindow("Pentavale", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
    if (!window) return nullptr;
    shown = SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, SDL_PIXELFORMAT_RGB565);
    core::restartClock();
    return shown;
}

void platformQuit() {
    shown = nullptr;  // freed by the game as its screen
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    SDL_Quit();
}

int platformFlip(SDL_Surface* surface) {
    if (surface == shown) present();
    ++frameCount;
    takeArrivals();
    // The page always goes back to the browser for a moment, so it can paint
    // and deliver input, until the clock's next tick.
    core::endFrame();
    applyScriptFrame();
    return 0;
}

int platformOpenAudio(int frequency, Uint16 format, int channels, int chunkSize) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return -1;
    return Mix_OpenAudio(frequency, format, channels, std::max(chunkSize, kMinAudioChunk));
}

// A tab can be closed, or hidden and then discarded, with no shutdown: the
// game saves when the page is hidden or left, and the saved file goes
// straight to the browser's storage.
void platformSetSaveHandler(void (*handler)()) {
    const bool first = !saveHandler;
    saveHandler = handler;
    if (!first) return;
    EM_ASM({
        var save = function() { Module["_pvPageHidden"](); };
        document.addEventListener("visibilitychange", function() {
            if (document.visibilityState === "hidden") save();
        });
        window.addEventListener("pagehide", save);
    });
}

// The page lists the files it fetches after the first frame (Module.pvComing)
// until they have landed or failed, and fetches first those the game asked for.
bool platformFileOnItsWay(const char* file) {
    return EM_ASM_INT({
        var coming = Module["pvComing"];
        var name = UTF8ToString($0);
        if (name.indexOf("./") == 0) name = name.substring(2);
        if (!coming || coming.indexOf(name) < 0) return 0;
        Module["pvAsked"].push(name);
        return 1;
    }, file);
}

void platformSetArrivalHandler(void (*arrived)(const char*)) { arrivalHandler = arrived; }

bool platformNewVersionReady() { return EM_ASM_INT({ return Module["pvNewVersion"] ? 1 : 0; }); }

// The page's data is preloaded at the root of the browser's file system.
void platformEnterGameFolder() {
    if (chdir("/") != 0) {
        // Cannot happen in the page's own file system; the game stays where it is.
    }
}

std::string platformSettingsFile() { return pagePath(kSettingsName); }

// The page's files are always its own to write.
std::string platformLeftBehindFile(const std::string&) { return ""; }

// The page runs on one thread, but another tab of the game may have kept
// its own save meanwhile: that text is put in the file before it is read
// again and merged, and the merged file goes to the storage as it is saved.
struct FileLock {
    StoredFile* file;
};

FileLock* platformLockFile(const std::string& path) {
    StoredFile* file = storedFileAt(path);
    if (!file) return nullptr;
    // The stored text's length in UTF-8 (-1: none), then the text itself.
    const int length = EM_ASM_INT({
        try {
            var text = localStorage.getItem(UTF8ToString($0));
            return text === null ? -1 : lengthBytesUTF8(text);
        } catch (e) {
            return -1;
        }
    }, file->key);
    if (length >= 0) {
        std::vector<char> stored(static_cast<size_t>(length) + 1);
        EM_ASM({
            var text = "";
            try {
                text = localStorage.getItem(UTF8ToString($0)) || "";
            } catch (e) {
            }
            stringToUTF8(text, $1, $2);
        }, file->key, stored.data(), length + 1);
        const std::string text = stored.data();
        if (text != file->stored && text != fileText(file->path)) {
            std::ofstream out(file->path, std::ios::binary | std::ios::trunc);
            out << text;
        }
        file->stored = text;
    }
    return new FileLock{file};
}

void platformUnlockFile(FileLock* lock) { delete lock; }

std::time_t platformTime() {
    static const double startedAt = emscripten_date_now() / 1000 - pvPlayClock();
    return static_cast<std::time_t>(startedAt + pvPlayClock());
}

// A phone's share sheet (a coarse pointer and navigator.share), else the
// clipboard; the text is also left in Module.pvShared for the page's tests.
// Both calls answer later: a refused share sheet falls back to the
// clipboard, a refused clipboard to the page's own copy command.
ShareOutcome platformShare(const std::string& text) {
    const int outcome = EM_ASM_INT({
        var text = UTF8ToString($0);
        Module["pvShared"] = text;
        function copyByCommand() {
            try {
                var area = document.createElement("textarea");
                area.value = text;
                area.style.position = "fixed";
                area.style.opacity = "0";
                document.body.appendChild(area);
                area.select();
                var done = document.execCommand("copy");
                document.body.removeChild(area);
                return done;
            } catch (e) {
                return false;
            }
        }
        function copy() {
            if (navigator.clipboard && navigator.clipboard.writeText) {
                navigator.clipboard.writeText(text).catch(copyByCommand);
                return 0;
            }
            return copyByCommand() ? 0 : 2;
        }
        var phone = window.matchMedia && window.matchMedia("(pointer: coarse)").matches;
        if (phone && navigator.share) {
            navigator.share({text: text}).catch(function(e) {
                if (!e || e.name !== "AbortError") copy();
            });
            return 1;
        }
        return copy();
    }, text.c_str());
    return outcome == 1 ? ShareOutcome::offered : outcome == 0 ? ShareOutcome::copied : ShareOutcome::failed;
}

std::string platformAddress() {
    static char address[2048];
    EM_ASM({ stringToUTF8(location.href.split("#")[0], $0, $1); }, address, int(sizeof address));
    return address;
}

// No menu to return to (the shutdown has saved the settings): the page
// says goodbye.
void platformHandBack() {
    EM_ASM({
        if (Module["onGameEnd"]) Module["onGameEnd"]();
    });
}

// The page keeps the screen awake and holds SELECT and START back in a room.
void platformPlayingRoom(bool playing) {
    EM_ASM({
        if (Module["pvPlayingRoom"]) Module["pvPlayingRoom"]($0);
    }, playing);
}

// The page buzzes where the browser can and the player has not turned it off.
void platformVibrate(Vibration what) {
    EM_ASM({
        if (Module["pvVibrate"]) Module["pvVibrate"]($0);
    }, static_cast<int>(what));
}
// A desktop's browser offers the call too, with nothing to buzz: only a
// touch screen's is believed.
bool platformCanVibrate() {
    return EM_ASM_INT({ return typeof navigator.vibrate === "function" && navigator.maxTouchPoints > 0 ? 1 : 0; });
}
bool platformVibrationOn() { return EM_ASM_INT({ return Module["pvVibrationOn"] ? Module["pvVibrationOn"]() : 1; }); }
void platformSetVibrationOn(bool on) {
    EM_ASM({
        if (Module["pvSetVibrationOn"]) Module["pvSetVibrationOn"]($0);
    }, on);
}
void platformPretendVibration(bool) {}
void platformPretendOnItsWay(const char*) {}

// The page's build has no threads: its background work runs between frames.
bool platformHasWorkerCore() { return false; }

std::string platformLaunchLink() { return emscripten_run_script_string("location.hash"); }

// The page queues the fragment of each change of its address (hashchange).
bool platformNextLink(std::string* fragment) {
    if (!EM_ASM_INT({ return Module["pvLinks"] && Module["pvLinks"].length ? 1 : 0; })) return false;
    const std::string next = emscripten_run_script_string("Module.pvLinks.shift()");
    if (fragment) *fragment = next;
    return true;
}

namespace backend {

// F11 and Alt+Return are the browser's own.
bool translateNext() { return takePageInput() || sdl2input::pollNext(nullptr); }

bool keyHeld(int key) { return sdl2input::keyHeld(key); }
bool gamepadHeld(int b) { return (b >= 0 && b < button::count && padHeld[b]) || sdl2input::gamepadHeld(b); }
// A hidden page runs no frame: the game waits here until it is shown.
void sleep(Uint32 ms) {
    emscripten_sleep(ms);
    while (pageHidden || (frameGate >= 0 && frameCount >= frameGate)) emscripten_sleep(pageHidden ? 100 : 4);
}
void openPads() { sdl2input::openPads(); }
void closePads() { sdl2input::closePads(); }

// Each save of a kept file is copied to the browser's storage, once: a page
// killed after it has lost nothing of it.
void fileSaved(const std::string& path, const std::string& text) {
    StoredFile* file = storedFileAt(path);
    if (!file) return;
    file->stored = text;
    EM_ASM({
        try {
            localStorage.setItem(UTF8ToString($0), UTF8ToString($1));
        } catch (e) {
            console.warn("pentavale: " + UTF8ToString($0) + " cannot be kept in this browser's storage");
        }
    }, file->key, text.c_str());
}

}  // namespace backend

// The browser's languages, best first ("de-DE", "en"), read through a
// buffer as one line with a newline between two.
std::vector<std::string> platformLanguages() {
    char list[512] = "";
    EM_ASM({
        var asked = navigator.languages && navigator.languages.length ? navigator.languages
                                                                      : [navigator.language || ""];
        stringToUTF8(asked.join("\n"), $0, $1);
    }, list, int(sizeof list));
    std::vector<std::string> languages;
    std::string line;
    for (const char* c = list;; ++c) {
        if (*c == '\n' || *c == '\0') {
            if (!line.empty()) languages.push_back(line);
            line.clear();
            if (*c == '\0') break;
        } else {
            line += *c;
        }
    }
    return languages;
}
