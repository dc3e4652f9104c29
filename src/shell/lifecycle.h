// Start-up and shutdown: what the game opens before its first screen and
// releases after its last, shared by `main` and the test harness.
#pragma once

// What start-up opens. The game opens everything; the harness may leave
// the audio device, the shared assets or the font out, and keeps the
// player's settings file out of its runs.
struct StartOptions {
    bool audio = true;     // open the audio device (else `audioAvailable` is false)
    bool assets = true;    // load the shared sounds, music and pictures
    bool settings = true;  // read the settings and progress files, and write the settings at shutdown
    bool font = true;      // open "font.ttf"
};

// How far start-up came.
enum class Started {
    ready,   // everything is open: the screens may run
    noFont,  // all but the font: no screen can run
    failed,  // SDL, the screen or the pad could not be opened
};

// SDL, the 320x240 screen, joystick 0, the audio device, the shared assets
// and settings, the font, in this order, each success and failure written to
// the debug log (and the failures the player must know of, with their
// reason, to standard error). An audio device that cannot start leaves the
// game silent, not stopped. Unless ready the screens must not run; shutDown
// still releases what was opened.
Started startUp(const StartOptions& options = StartOptions());

// Releases what startUp opened, in the fixed order: font, screen, audio
// device, sounds, music, pictures; saves the settings; closes the pad and SDL.
void shutDown();

// Flushes the log and hands the console back to its menu; returns `status`
// only when that fails, as `main` then does.
int handBack(int status);
