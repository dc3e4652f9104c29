// The play screen's frame rule without drawing: the buttons of a frame, the
// held directions with their repeat, the hand, pick-up and drop, the solved
// room. The screen and the bot both play rooms through it.
#pragma once

#include <vector>

// A direction press moves one cell at once; while the button stays down the
// move repeats, first after kRepeatDelayFrames frames, then every
// kRepeatIntervalFrames frames. Counted in frames of the fixed clock, so a
// press goes as far on a busy machine as on an idle one.
constexpr int kRepeatDelayFrames = 8;     // 0.27 s at 30 frames a second
constexpr int kRepeatIntervalFrames = 3;  // 10 cells a second

// The hand's cell when a room starts or restarts.
constexpr int kHandStartX = 10;
constexpr int kHandStartY = 8;

// Direction buttons are the pad's numbers 0 to 7.
constexpr int kDirectionCount = 8;

// Everything the rule keeps between frames besides the board and
// `holdingBlock`.
struct PlayState {
    int handX = kHandStartX;
    int handY = kHandStartY;
    bool handHidden = false;  // a block is held, or the room is solved
    bool solved = false;      // a drop completed the room
    // Per direction button: the frames it has been down in a row (0 while
    // up), and whether a press of it came in this frame.
    int framesDown[kDirectionCount] = {};
    bool pressed[kDirectionCount] = {};
};

// Number of cells a direction held down for `frames` frames moves.
int cellsForFramesDown(int frames);

// A room's start: hand on its first cell and shown, nothing held, no
// direction down.
void playStart(PlayState& play);

// START: the room was reloaded; the hand goes back to its first cell and
// shows, nothing is held. The directions keep their repeat.
void playRestart(PlayState& play);

// One button-down of the frame, in the order they came: A and STICK CLICK
// pick up or drop, B turns, X and Y mirror the held block; a direction press
// makes that direction move at once this frame, even if it is down already.
void playPress(PlayState& play, int button);

// The end of the frame's input, with the buttons down now: every due
// direction moves the held block, in its order; the hand moves by the first
// due direction in its order.
void playHeld(PlayState& play, const std::vector<int>& held);
