// The play screen's frame rule without drawing or sound: the buttons of a
// frame, the held directions with their repeat, the hand, pick-up and drop,
// the solved room. The screen and the bot both play rooms through it.
#pragma once

#include <utility>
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

// A touch's point is given in these parts of a cell, from the board's top
// left corner.
constexpr int kTouchPerCell = 12;
// A finger that takes a block up and drags it carries it this many rows
// above itself (its lowest cell), so the finger never hides it.
constexpr int kDragLiftRows = 2;
// Frames a refused drop shows why: the held block shakes and the cells it
// cannot land on are marked.
constexpr int kRefusalFrames = 20;

// A finger on the board, as the touch rule keeps it.
struct BoardFinger {
    bool down = false;
    bool carrying = false;  // it holds the carried block
    bool tookUp = false;    // it took the block up as it went down
    bool onHeld = false;    // it went down on the held block
    bool slid = false;      // it has left the cell it went down on
    bool mouse = false;     // the mouse: the block goes right under it
    bool mirrored = false;  // a second finger mirrored the block while it was down
    int liftRows = 0;       // how far above the finger the block is carried
    int downX = 0, downY = 0;
    int x = 0, y = 0;  // the cell the block last followed it to
};

// Where a block lay before it was taken up: its value and its cells.
struct BlockPlace {
    int value = 0;
    std::vector<std::pair<int, int>> cells;
    bool operator==(const BlockPlace& o) const { return value == o.value && cells == o.cells; }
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
    // Frames left of showing why the last drop was refused (0: none).
    int refusalFrames = 0;
    // The moves since the room's start, oldest first: where each moved
    // block lay before it; and where the block held now was taken from.
    std::vector<BlockPlace> moves;
    BlockPlace lifted;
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
    undone,     // the last moved block is back where it lay before
};

// One button-down of the frame, in the order they came: A and STICK CLICK
// pick up or drop, B turns, X and Y mirror the held block, UNDO undoes; a
// direction press makes that direction move at once this frame, even if it
// is down already. Once the room is solved, nothing (until the room starts
// again).
PlayEvent playPress(PlayState& play, Board& board, int button);

// The end of the frame's input, with the buttons down now: every due
// direction moves the held block, in its order; the hand moves by the first
// due direction in its order; nothing once the room is solved.
void playHeld(PlayState& play, Board& board, const std::vector<int>& held);

// Undo: a held block goes back where it was taken from, as it lay; with
// none held the last move is taken back, one at a time to the room's start.
// The hand shows on the block put back. Undo is no move of its own: it is
// never undone. Nothing to undo, or a solved room: none.
PlayEvent playUndo(PlayState& play, Board& board);

// A finger going down on, sliding to or leaving a point of the board; the
// point may lie off the board once the finger has slid away.
enum class TouchPhase { down, moved, up };
struct BoardTouch {
    TouchPhase phase;
    int x, y;             // in kTouchPerCell parts of a cell from the board's top left
    bool second = false;  // a second finger, or the mouse's right button
    bool mouse = false;   // a mouse pointer, which hides nothing
};
// The touch on the middle of cell (x, y).
BoardTouch touchOnCell(TouchPhase phase, int x, int y);

// Play by touch. A finger put on a block, or within half a cell of one,
// brings the hand there and takes it up; a tap leaves it held. A tap on the
// held block turns it (as B); a second finger put down, or the mouse's
// right button, mirrors it top to bottom (as X); the first finger, held
// while the second tapped, is then no tap: lifted where it went down it
// leaves the block held. Dragging carries the held
// block: taken by the finger, it is carried kDragLiftRows above it (under
// a mouse, right under it); from anywhere else on the board it follows the
// finger by its own way, cell for cell, held back at the board's edge.
// Lifting the finger after a drag puts it down, and a tap beside it puts it
// down where it is; a drop that cannot land is refused and the block stays
// held. A finger put on the floor brings the hand there. A finger put down
// off the board, and a solved room, are ignored.
PlayEvent playTouch(PlayState& play, Board& board, const BoardTouch& touch);
