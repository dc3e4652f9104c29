// Gamepads for the pad stand-in: opened, read and closed here, reported to
// platform.cpp as the handheld's buttons. Internal to the platform folder.
#pragma once

namespace gamepads {

// Starts reading pads (after SDL_Init with the joystick subsystem): every pad
// present now, and every one plugged in later. False when the pads cannot be
// read at all (no SDL2 under the SDL 1.2 library); the keyboard still works.
bool open();

// Stops reading pads and releases them.
void close();

// Hands over, in order, the button presses (down) and releases (!down) that
// the pads made since the last call, in the handheld's numbering. A pad that
// was pulled out reports a release for everything it held.
void drain(void (*report)(int button, bool down));

// True while some pad holds the handheld's button `button`.
bool held(int button);

}  // namespace gamepads
