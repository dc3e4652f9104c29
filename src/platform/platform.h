// The console stand-in: pad, screen, frame pacing, audio device and hand-back.
// This header is the whole contract between the game and the machine it runs
// on; nothing else in the game knows it is not on the handheld. Its one
// part without SDL, how files are looked at and opened, is
// platform/file_open.h, which the rules use.
#pragma once

#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "platform/buttons.h"  // the pad's button numbers

// The game runs one frame per tick of this clock.
constexpr int kFramesPerSecond = 30;

// Joystick 0: the keyboard and any gamepad, read together.
struct Pad;

// SDL_Init with the given subsystems, after setting the hints the desktop needs.
int platformInit(Uint32 flags);

// Opens the 320x240 software surface, shown in a window scaled by the largest
// whole factor that fits the desktop. Null on failure.
SDL_Surface* platformSetVideoMode(int width, int height, int bpp, Uint32 flags);

// Releases what the platform opened for the screen, then SDL_Quit.
void platformQuit();

// Shows the frame, then waits for the next tick of the frame clock.
int platformFlip(SDL_Surface* surface);

// SDL_Delay, for the game's few real-time waits.
void platformDelay(Uint32 ms);

// Starts SDL's audio, then Mix_OpenAudio with the game's frequency, format
// and channels, and a device buffer large enough not to underrun on a
// desktop sound server. Negative when either fails (SDL_GetError says why).
int platformOpenAudio(int frequency, Uint16 format, int channels, int chunkSize);

// SDL_PollEvent, with key presses and gamepad input delivered as
// SDL_JOYBUTTONDOWN events of joystick 0 in the pad's numbering. Full-screen
// toggles are handled here; closing the window calls the close handler.
int platformPollEvent(SDL_Event* event);

// The input the player pressed a button of last (the keyboard until then).
// A finger counts as touch, the page's on-screen pad included; the mouse on
// the picture (a click of it on the page's pad counts as touch) as mouse.
InputKind platformLastInput();

// What closing the window does; the game ends through its normal shutdown.
void platformSetCloseHandler(void (*handler)());

// What to keep when the machine may end the game without a shutdown (a
// browser tab hidden or closed): the game saves its settings there.
void platformSetSaveHandler(void (*handler)());

// Makes the game's folder the working directory, as the console's menu does
// when it starts the game: the executable's folder when the data lies beside
// it, else the installed data folder; where neither holds the data, the
// program stays where it was started.
void platformEnterGameFolder();

// The settings file to keep: beside the executable's data when that folder
// can be written, else in the player's own configuration folder; "" when
// there is none (said once on standard error).
std::string platformSettingsFile();

// The file `name` (such as kProgressName) in the game's own folder when
// that folder holds one but cannot be written, so that the game keeps its
// files in the player's folder instead; "" otherwise.
std::string platformLeftBehindFile(const std::string& name);

// Writes `text` as the whole file at `path`: written to a temporary file of
// its own beside it first, made to reach the disk, then put in its place, so
// the file is always whole, even with several copies of the game saving at
// once. "" on success, else why it failed (the old file is then untouched).
// In the browser a kept file's text goes to the browser's storage with it.
std::string platformSaveFile(const std::string& path, const std::string& text);

// The lock one copy of the game holds while it reads `path` again, merges
// and saves it, so that two copies saving at once keep each other's
// changes: a lock file "<path>.lock" beside it for the time of the save
// (flock; on Windows the file opened unshared); in the browser, where two
// tabs share the storage, what
// another tab kept meanwhile is put in the file first. Null when no lock
// can be had (a folder that takes no new file): the save goes on without.
struct FileLock;
FileLock* platformLockFile(const std::string& path);
void platformUnlockFile(FileLock* lock);

// Renames `path` to `newPath`, which must not exist yet. "" on success, else why.
std::string platformRenameFile(const std::string& path, const std::string& newPath);

// Removes what saves of `path` that died midway left beside it (their
// temporary files), once they are older than a minute: a save running in
// another copy now is never touched.
void platformRemoveLeftovers(const std::string& path);

// The time in whole seconds, as time() gives it, for the play screen's
// clock. In the browser it stands still while the page is hidden.
std::time_t platformTime();

// A finger or the mouse on the game's picture, in the screen's pixels
// (through the window's scale and black margins); x and y may lie outside
// it once the finger has slid off.
struct PictureTouch {
    enum Phase { down, moved, up } phase;
    int x, y;
    // A second finger put down while the first is on the picture, or the
    // mouse's right button: in a room it mirrors the held block.
    bool second = false;
    bool mouse = false;  // a mouse pointer, which hides nothing under it
};
// The next touch on the picture since the last frame; false when there is
// none. Touches a frame leaves unread are dropped at its flip. The browser
// has the page's touches and mouse; a window has the mouse's left and right
// buttons and a touch screen's first two fingers (a click reads as down,
// then up).
bool platformNextTouch(PictureTouch* touch);

// A room is being played (true) or another screen runs (false). The page
// keeps the phone's screen awake and asks for a held SELECT or START while
// it is; elsewhere nothing changes.
void platformPlayingRoom(bool playing);

// A short buzz of the device for what happened to a block. Only a phone's
// browser has one; elsewhere nothing happens.
enum class Vibration { pickUp, drop, refusal };
void platformVibrate(Vibration what);
// The device can buzz (the options then show the switch), and the player's
// switch for it, kept by the platform beside the settings, not in their file.
bool platformCanVibrate();
bool platformVibrationOn();
void platformSetVibrationOn(bool on);

// The fragment ("#room=ABCDEF") the game was opened with, "" when none:
// only the browser has links.
std::string platformLaunchLink();
// The fragment the open page was sent to since the last call; false when
// there is none.
bool platformNextLink(std::string* fragment);

// Whether background work may run on a worker thread: the build has threads
// and the device a second core (never in the browser, whose build has none).
bool platformHasWorkerCore();

// Hands a short text to the player to share: the phone's share sheet where
// the page has one, else the clipboard (SDL's on the desktop and Windows,
// the browser's in the page).
enum class ShareOutcome { copied, offered, failed };
ShareOutcome platformShare(const std::string& text);

// The address the game was opened at, without its fragment ("" where the
// game has none: every build but the page).
std::string platformAddress();

// The browser fetches the music after the first frame: true while `file`
// (as the game names it) is still on its way. Each file that lands is
// handed to the arrival handler between two frames. Elsewhere every file
// is there from the start.
bool platformFileOnItsWay(const char* file);
void platformSetArrivalHandler(void (*arrived)(const char* file));

// True once the browser holds a newer build of the page, to be played at
// the next start; always false elsewhere.
bool platformNewVersionReady();

// Returns the console to its menu program; returns only when that fails.
void platformHandBack();

Pad* padOpen(int index);  // null when there is no such pad
bool padOpened(int index);
void padClose(Pad* pad);
// 1 while the button is held, and during the frame after a press of it even
// if it was let go before that frame read it.
int padGetButton(Pad* pad, int button);

// For the test harness: run unpaced, observe each flip and each delay, and
// play a scripted pad.
void platformSetPaced(bool paced);
void platformSetFlipHook(std::function<void()> hook);         // after each flip
void platformSetDelayHook(std::function<void(Uint32)> hook);  // replaces the wait
void padScriptPress(int button);             // a button-down for the next poll: a tap
void padScriptHold(int button, bool held);   // held state seen by padGetButton
void padScriptReset();                       // nothing held, nothing pending
void padScriptTouch(const PictureTouch& touch);  // a touch on the picture for the next frame
void platformSetLastInput(InputKind kind);   // as if that input was pressed
void platformPretendVibration(bool can);     // as if the device could buzz
void platformPretendOnItsWay(const char* file);  // as if the page still fetched it (null: none)

// The languages the system asks for, best first, as it names them
// ("de_DE.UTF-8", "pt-BR"): on Linux and handhelds gettext's variables
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG, whether or not their locale is
// installed; on Windows the user's interface language; in the browser
// navigator.languages.
std::vector<std::string> platformLanguages();
