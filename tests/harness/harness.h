// Headless harness: runs a screen function with the real libraries under SDL's
// dummy drivers, a scripted pad, a hook after every flip and a captured log.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// One run of a screen. Construct it in a test (it opens SDL, the screen, the
// audio device, the font and the shared assets as the game's start-up does,
// minus the log lines), script the pad, then call run().
//
// Frames are counted from 0. Presses scripted "before frame n" are queued
// before the screen polls its events in frame n; those before frame 0 are
// queued before the screen is entered, so the first of them is the one every
// screen discards on entry. Held buttons are held during the frames given.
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
    void press(int frame, int button);                       // one press before `frame`
    void press(int frame, std::initializer_list<int> buttons);
    void hold(int firstFrame, int lastFrame, int button);    // held in these frames
    void onFrame(std::function<void(int frame)> hook);       // after each flip

    // Runs `screenFunction` with `gamestate` set to `state`, until it returns
    // or `maxFrames` frames have been drawn; then the harness sets gamestate
    // to kStopped so the screen leaves. Returns the frames drawn.
    static constexpr int kStopped = -100;
    int run(void (*screenFunction)(), int state, int maxFrames = 2000);

    // What happened during run().
    int frames() const { return frameCount; }
    const std::string& log() const { return logText; }      // standard output
    const std::vector<Uint32>& delays() const { return delayList; }
    const std::vector<std::string>& audio() const { return audioEvents; }  // "sound:drop", "music:game1"
    int stateAfter() const { return finalState; }            // gamestate the screen set (kStopped if none)

    // The screen as it is now (after the last flip).
    SDL_Color pixel(int x, int y) const;
    bool savePng(const std::string& path) const;  // for looking at a frame by eye

private:
    void beginFrame(int frame);
    Options options;
    std::map<int, std::vector<int>> presses;
    std::map<int, std::set<int>> held;
    std::vector<std::function<void(int)>> hooks;
    std::vector<Uint32> delayList;
    std::vector<std::string> audioEvents;
    std::string logText;
    int frameCount = 0;
    int finalState = kStopped;
};

// Runs a test body in a fresh scratch folder that links the game's data, so
// files a screen writes ("./settings.dat") never touch the build's game folder.
class ScratchDir {
public:
    ScratchDir();   // creates it and changes into it
    ~ScratchDir();  // changes back and removes it
    const std::string& path() const { return dir; }
private:
    std::string dir;
    std::string previous;
};
