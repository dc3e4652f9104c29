// Gamepads and key presses made in SDL2's own input layer, so tests press a
// pad or a key the way a player's hardware would, headless and with no pad at
// hand.
#pragma once

#include <SDL.h>

// A gamepad of SDL2's virtual-joystick driver. Constructing one plugs it in
// (before SDL starts, it is there at start-up; after, it is hot-plugged).
class VirtualPad {
public:
    enum Layout {
        // SDL's standard controller: buttons numbered as SDL's game
        // controller buttons (0 south, 1 east, 2 west, 3 north, 4 back,
        // 5 guide, 6 start, 7 and 8 stick clicks, 9 and 10 shoulders, 11 to
        // 14 d-pad up, down, left, right); axes 0 and 1 the left stick, 2 and
        // 3 the right stick, 4 and 5 the triggers.
        standard,
        // A plain USB pad whose d-pad is a hat, with a mapping like those of
        // SDL's controller list; only plugged in once SDL runs.
        hatDpad,
        // A joystick SDL has no button layout for (a flight stick, say).
        unmapped,
    };

    explicit VirtualPad(Layout layout = standard);
    ~VirtualPad();  // pulls it out if still in
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void button(int number, bool down);
    void axis(int number, int value);
    void stick(int x, int y) { axis(0, x); axis(1, y); }
    void hat(Uint8 value);  // SDL_HAT_UP, SDL_HAT_LEFTUP, ...
    void pullOut();

private:
    void plugIn(Uint16 type, Uint16 buttons, Uint16 axes, Uint16 hats);
    SDL_Joystick* handle();
    int deviceIndex() const;
    Sint32 instance = -1;
    SDL_Joystick* joystick = nullptr;
};

// A key pressed or released on the keyboard, as SDL2 reports it: the event
// and the key state both follow. Takes SDL2's scancode and key code.
void virtualKey(int scancode, int keycode, bool down);
constexpr int kScancodeSpace = SDL_SCANCODE_SPACE, kKeycodeSpace = SDLK_SPACE;
constexpr int kScancodeUp = SDL_SCANCODE_UP, kKeycodeUp = SDLK_UP;
