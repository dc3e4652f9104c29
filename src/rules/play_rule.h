// The play screen's frame rule without drawing or sound: the buttons of a
// frame, the held directions with their repeat, the hand, pick-up and drop,
// the solved room. The screen and the bot both play rooms through it.
#pragma once

#include <vector>

#include "rules/board.h"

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

// A finger on the board, as the touch rule keeps it.
struct BoardFinger {
    bool down = false;
    bool carrying = false;  // it holds the carried block
    bool tookUp = false;    // it took the block up as it went down
    bool slid = false;      // it has left the cell it went down on
    int downX = 0, downY = 0;
    int x = 0, y = 0;  // the cell the block last followed it to
};

// Everything the rule keeps between frames besides the board.
struct PlayState {
    int room = 0;  // its completion rule

    int handX = kHandStartX;
    int handY = kHandStartY;
    bool handHidden = false;  // a block is held, or the room is solved
    bool solved = false;      // a drop completed the room
    // Per direction button: the frames it has been down in a row (0 while
    // up), and whether a press of it came in this frame.
    int framesDown[kDirectionCount] = {};
    bool pressed[kDirectionCount] = {};
    BoardFinger finger;
};

// Number of cells a direction held down for `frames` frames moves.
int cellsForFramesDown(int frames);

// Room `room`'s start: hand on its first cell and shown, nothing held, no
// direction down.
void playStart(PlayState& play, Board& board, int room);

// START: the room was reloaded; the hand goes back to its first cell and
// shows, nothing is held. The directions keep their repeat.
void playRestart(PlayState& play, Board& board);

// What a press did, for the screen to sound.
enum class PlayEvent {
    none,       // nothing happened
    pickedUp,   // a block was taken into the hand
    dropped,    // the held block was put down; the hand is on its drop cell
    solved,     // dropped, and the room is complete
    refused,    // a drop onto a taken cell, or a turn off the board
    turned,     // a quarter turn
    mirrored,   // a mirror, top to bottom or left to right
};

// One button-down of the frame, in the order they came: A and STICK CLICK
// pick up or drop, B turns, X and Y mirror the held block; a direction press
// makes that direction move at once this frame, even if it is down already.
// Once the room is solved, nothing (until the room starts again).
PlayEvent playPress(PlayState& play, Board& board, int button);

// The end of the frame's input, with the buttons down now: every due
// direction moves the held block, in its order; the hand moves by the first
// due direction in its order; nothing once the room is solved.
void playHeld(PlayState& play, Board& board, const std::vector<int>& held);

// A finger going down on, sliding to or leaving cell (x, y) of the board;
// the cell may lie off the board once the finger has slid away.
enum class TouchPhase { down, moved, up };

// Play by touch. A finger put on a cell brings the hand there and takes up
// the block lying on it. While a block is held, a finger put anywhere on
// the board carries it: the block follows the finger cell for cell (held
// back at the board's edge), and lifting the finger puts it down. A tap on
// a block only takes it up, to be turned and mirrored with the buttons;
// the next tap puts it down where it is. A finger put down off the board,
// a second finger and a solved room are ignored.
PlayEvent playTouch(PlayState& play, Board& board, TouchPhase phase, int x, int y);
