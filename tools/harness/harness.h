// Headless harness: runs a screen function with the real libraries under SDL's
// dummy drivers, a scripted pad, a hook after every flip and a captured log.
#pragma once

#include <SDL.h>

#include "platform/platform.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

// Standard output (the game's debug log) captured while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::string finish();  // stops capturing; returns what was written
private:
    std::string path;
    std::string text;
    int saved = -1;
};

// A scripted pad over numbered frames. Frames are counted from 0. Presses
// scripted "before frame n" are queued before the screen polls its events in
// frame n; those before frame 0 are queued before the screen is entered, so
// the first of them is the one every screen discards on entry. Held buttons
// are held during the frames given.
class PadScript {
public:
    void press(int frame, int button);
    void press(int frame, std::initializer_list<int> buttons);
    void hold(int firstFrame, int lastFrame, int button);
    // A finger (or the mouse) on the picture at (x, y) in the screen's
    // pixels, read in frame `frame`, after its presses.
    void touch(int frame, PictureTouch::Phase phase, int x, int y);
    void touch(int frame, const PictureTouch& touch);  // with its finger and pointer
    // Down in `frame`, up again in the next.
    void tap(int frame, int x, int y);
    void onFrame(std::function<void(int frame)> hook);  // after each flip

    // Plays the script through the platform until uninstall(); calls `stop`
    // after flip number `maxFrames`. Runs unpaced; delays are recorded, not
    // waited for.
    void install(int maxFrames, std::function<void()> stop);
    void uninstall();
    int frames() const { return frameCount; }
    const std::vector<Uint32>& delays() const { return delayList; }

private:
    void prepare(int frame);
    std::map<int, std::vector<int>> presses;
    std::map<int, std::set<int>> held;
    std::map<int, std::vector<PictureTouch>> touches;
    std::vector<std::function<void(int)>> hooks;
    std::vector<Uint32> delayList;
    int frameCount = 0;
};

// One screen under test. Construct it (it runs the game's start-up, its log
// lines kept apart, without the settings file and with no progress kept), script the pad, then call
// run(); it runs the game's shutdown when it goes.
class Harness {
public:
    struct Options {
        bool audio = true;   // open the (dummy) audio device
        bool font = true;    // open font.ttf
        bool assets = true;  // load the shared pictures, sounds and music
    };
    Harness();
    explicit Harness(const Options& options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Script.
    void press(int frame, int button) { script.press(frame, button); }
    void press(int frame, std::initializer_list<int> buttons) { script.press(frame, buttons); }
    void hold(int firstFrame, int lastFrame, int button) { script.hold(firstFrame, lastFrame, button); }
    void touch(int frame, PictureTouch::Phase phase, int x, int y) { script.touch(frame, phase, x, y); }
    void touch(int frame, const PictureTouch& touch) { script.touch(frame, touch); }
    void tap(int frame, int x, int y) { script.tap(frame, x, y); }
    void onFrame(std::function<void(int frame)> hook) { script.onFrame(std::move(hook)); }

    // Runs `screenFunction` with `gamestate` set to `state`, until it returns
    // or `maxFrames` frames have been drawn; then the harness sets gamestate
    // to kStopped so the screen leaves. Returns the frames drawn.
    static constexpr int kStopped = -100;
    int run(void (*screenFunction)(), int state, int maxFrames = 2000);

    // What happened during run().
    int frames() const { return script.frames(); }
    const std::string& log() const { return logText; }  // standard output
    const std::vector<Uint32>& delays() const { return script.delays(); }
    // Effects and tracks started, in order: "sound:drop", "music:game1".
    const std::vector<std::string>& audio() const { return audioEvents; }
    int stateAfter() const { return finalState; }  // kStopped if the screen set none

    // The screen as it is now (after the last flip).
    SDL_Color pixel(int x, int y) const;
    bool saveBmp(const std::string& path) const;  // for looking at a frame by eye

    void recordAudioEvent(const std::string& event) { audioEvents.push_back(event); }

private:
    Options options;
    PadScript script;
    std::vector<std::string> audioEvents;
    std::string logText;
    int finalState = kStopped;
};

// A fresh scratch folder linking the game's data, made the working directory
// while it lives, so files a screen writes ("./settings.dat") never touch the
// build's game folder. Entries named in `leaveOut` (of platform/data_layout.h:
// "font.ttf", "graphics", ...) are not linked.
class ScratchDir {
public:
    explicit ScratchDir(std::initializer_list<const char*> leaveOut = {});
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return dir; }
    std::string read(const std::string& file) const;  // "" when missing
    void write(const std::string& file, const std::string& text) const;

private:
    std::string dir;
    std::string previous;
};
