// The play screen's board: the rules on one global value, with their sounds,
// and its debug print.
#include "puzzle/board.h"

#include <cstdio>

#include "puzzle/level.h"
#include "puzzle/room_kinds.h"
#include "shell/played_room.h"

#include "shell/assets.h"
#include "shell/globals.h"

// Ties the board rules to one shared board: the wrappers hand puzzleBoard to a rule and keep no
// state of their own. flipBlock and rotateBlock play their sound themselves; for other plays the
// caller passes the resulting event to soundFor.
Board puzzleBoard;
// A reference into puzzleBoard, not a copy: a write through it changes the board the rules see.
int (&board)[2][kBoardWidth][kBoardHeight] = puzzleBoard.cell;
bool& holdingBlock = puzzleBoard.holding;

void pickUpBlock(int x, int y, int value) { pickUp(puzzleBoard, x, y, value); }

void moveBlockRight() { shiftHeld(puzzleBoard, 1, 0); }
void moveBlockLeft() { shiftHeld(puzzleBoard, -1, 0); }
// y grows downward, so up is -1.
void moveBlockUp() { shiftHeld(puzzleBoard, 0, -1); }
void moveBlockDown() { shiftHeld(puzzleBoard, 0, 1); }

void flipBlock(bool topToBottom) {
    mirrorHeld(puzzleBoard, topToBottom);
    soundFor(PlayEvent::mirrored);
}

void rotateBlock() { soundFor(turnHeld(puzzleBoard) ? PlayEvent::turned : PlayEvent::refused); }

void soundFor(PlayEvent event) {
    switch (event) {
    case PlayEvent::none: break;
    case PlayEvent::pickedUp: playSound(sound::pickup); break;
    case PlayEvent::dropped: playSound(sound::drop); break;
    // One event stands for the whole play, so the drop that solves the room must sound the drop
    // here too.
    case PlayEvent::solved:
        playSound(sound::drop);
        playSound(sound::stageend);
        break;
    case PlayEvent::refused: playSound(sound::error); break;
    case PlayEvent::turned: playSound(sound::rotate); break;
    case PlayEvent::mirrored: playSound(sound::rotate2); break;
    case PlayEvent::undone: playSound(sound::drop); break;
    }
}

bool dropBlock(int& x, int& y) { return dropHeld(puzzleBoard, x, y); }

// Calls the overload that takes a room and a board, not itself.
bool isRoomComplete() { return isRoomComplete(playedRoom().number, puzzleBoard); }

void loadLevel() { loadPlayedRoom(puzzleBoard); }

void dumpBoard() {
    for (int layer = 0; layer < 2; layer++) {
        std::printf("Layer:%d\n", layer);
        // x is the outer loop, so the print lies on its side: its first line is x = 0, read from
        // top to bottom.
        for (int x = 0; x < kBoardWidth; x++) {
            for (int y = 0; y < kBoardHeight; y++) std::printf("%d ", board[layer][x][y]);
            std::printf("\n");
        }
        std::printf("\n");
    }
}
