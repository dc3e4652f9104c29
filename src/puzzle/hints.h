// The play screen's hints: L shows where one more block goes (or which
// blocks to take out again), R how many ways to fill the area are left. The
// room's ways are listed a slice a frame, or taken a slice a frame from the
// data folder's lists file (made at build time) when it holds them, in a
// few frames; a question waits for the list, and
// its answer shows for a few seconds while the room plays on. Where the
// device has a second core a worker thread lists them instead, and the
// frames only ask whether it is done (the browser keeps the slices).
#pragma once

#include "rules/hints.h"
#include "rules/play_rule.h"

// Frames the marks of a hint and the count of ways show (30 a second).
constexpr int kHintFrames = 60;
constexpr int kWaysFrames = 90;
// Counts above this show as "999+".
constexpr int kMostWaysShown = 999;

// Room `room` is next on the road (the stage clear screen, the story and
// the walk before it): its ways are listed from now on, on every screen's
// frames, so that they are ready when it starts.
void prepareHints(int room);

// Room `room` has started, or started again, on puzzleBoard: nothing shows
// and no question waits. Its ways are kept when listed already (or being
// listed) for the same area and blocks, and listed from now on otherwise.
void hintsStart(int room);

// L and R: the question is answered as soon as the ways are listed.
void askHint();
void askWaysLeft();

// Once a frame, after the input: counts the shown answers down and, when
// the ways are listed, answers what waits. A hint with no block held moves
// the hand (in `play`) onto the block to take. Once the room is solved
// nothing is answered.
void hintsFrame(PlayState& play);

// The hint's marks, drawn over the board: the place of the block to put,
// or the blocks to take out.
void drawHintMarks();

// The hints shown since the room was entered (restarts go on counting, as
// the clock does): each L that marked a block and each R that counted the
// ways. The best times keep it.
int hintsUsed();
// The room was entered: the count starts again from 0.
void countHintsFromZero();
void countHintsFrom(int used);  // a room in progress played on

// Leaving the room: nothing shows any more.
void hintsStop();

// Off the road to the rooms (the title screen, the end): the ways listed
// are let go, and the lists made at build time (read again when needed).
void releaseHints();

// Whether the ways of room `room` are listed, as played now or next.
bool waysListed(int room);

// Lists what is being listed to the end, by the worker or in slices, and
// returns once it is whole (the tests' way to have the lists ready whatever
// the machine's speed).
void finishHintsListing();

// Whether a worker thread lists (by default where the device has more than
// one core, never in the browser); tests choose either. Stops the worker.
void listHintsOnWorker(bool thread);
bool hintsListedOnWorker();

// What shows now: the hint whose marks are on the board, or null.
const Hint* shownHint();

// The HUD's text for a number of ways left: "Ways Left: 12", "Ways Left: 999+".
void formatWaysText(char* text, int size, long long ways);
