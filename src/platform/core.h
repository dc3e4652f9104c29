// What every back end of the platform shares: the keys, the pad's event
// queue with its no-tap-lost rule, the scripted pad, the frame clock and the
// test seams. Internal to the platform folder. Each back end (SDL2 on desktops,
// handhelds and Windows, SDL2 in the browser) supplies the few calls
// declared under `backend` and the rest of the contract.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>

#include "platform/platform.h"

namespace core {

// The keyboard's keys for the handheld's buttons, as the back end's SDL
// numbers them.
struct KeyBinding {
    int key;
    int button;
};
extern const KeyBinding kKeys[];
extern const std::size_t kKeyCount;
// Keys that press a button only with Ctrl held (Ctrl+Z).
extern const KeyBinding kCtrlKeys[];
extern const std::size_t kCtrlKeyCount;

// A key went down or up, with Ctrl held or not: the buttons bound to it,
// for the next poll.
void key(int key, bool down, bool ctrl = false);
// A button of joystick 0 went down or up, for the next poll; a press reads
// as held until the end of the next frame, even if released before it.
void button(int b, bool down);
// A touch on the picture, for the frame after it.
void touch(const PictureTouch& touch);
// A button of this input was pressed (a key of the keyboard is told by key).
void usedInput(InputKind kind);
// The window was closed, or the process asked to end: the close handler
// runs at the next poll.
void requestClose();

// The frame clock starts again from now (after the screen opens, after a
// real-time wait).
void restartClock();
// After a frame was shown: waits for the clock's next tick (unless the
// harness runs unpaced), then starts the next frame.
void endFrame();

}  // namespace core

// Supplied by each back end.
namespace backend {

// Turns the next raw event into core::key, core::button or
// core::requestClose calls; false when there was none (and other input,
// such as pads read apart, has been handed over).
bool translateNext();
// The key is held now.
bool keyHeld(int key);
// Some gamepad holds the handheld's button now.
bool gamepadHeld(int button);
// Gives the machine over for `ms` milliseconds (0: just a moment).
void sleep(Uint32 ms);
// Starts and stops reading the gamepads (joystick 0 is the keyboard and
// every pad).
void openPads();
void closePads();
// A save (files.cpp) has just put `text` in place as the whole file at
// `path`: the browser keeps a copy in its storage.
void fileSaved(const std::string& path, const std::string& text);

}  // namespace backend
