// The play screen: one room, the hand, the carried block, the clock and its music.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "puzzle/board.h"
#include "puzzle/board_draw.h"
#include "puzzle/first_room_prompt.h"
#include "puzzle/hand.h"
#include "puzzle/hints.h"
#include "puzzle/level.h"
#include "puzzle/puzzle_screens.h"
#include "rules/play_rule.h"
#include "shell/assets.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/played_room.h"
#include "shell/room_file.h"

namespace {

// The one room's frame rule: the hand, the carried block and their repeat.
PlayState play;

// The drawn hand shows where the rule put it.
void showHand() {
    hand.setPosition(play.handX, play.handY);
    if (play.handHidden)
        hand.hide();
    else
        hand.show();
}

// The room as it is now, to keep.
KeptRoom roomNow() {
    KeptRoom kept = keptRoomOf(playedRoom(), puzzleBoard, play, long(platformTime() - startTime));
    kept.hints = hintsUsed();
    return kept;
}

// Whatever made it (a button, a key, a touch, a click), what a play did is
// followed the same way: its sounds, the stage clear screen after a solved
// room (its sounds played in the room), the first room's prompt, and the
// room kept after each move (a cleared room is kept no more).
void followPlay(PlayEvent event) {
    soundFor(event);
    if (event == PlayEvent::solved) gamestate = stageClear;
    firstRoomPromptAfterPress(puzzleBoard);
    if (event == PlayEvent::solved)
        forgetRoom();
    else if (event == PlayEvent::dropped || event == PlayEvent::undone)
        keepRoom(roomNow());
}

void handleButton(int pressed) {
    // The drop that filled the room came earlier in this frame: the room is
    // done, and only leaving for the title still counts.
    if (play.solved && pressed != button::select) return;
    switch (pressed) {
    case button::start:
        loadLevel();
        playRestart(play, puzzleBoard);
        hintsStart(playedRoom().number);
        keepRoom(roomNow());
        break;
    case button::l:
        askHint();
        break;
    case button::r:
        askWaysLeft();
        break;
    case button::select:
        gamestate = titleScreen;
        Mix_HaltMusic();
        forgetRoom();  // the room is left: nothing is kept
        break;
    default:
        followPlay(playPress(play, puzzleBoard, pressed));
        break;
    }
}

// A screen pixel as a point of the board, in the rule's parts of a cell.
int boardPoint(int pixel, int boardEdge) {
    const int offset = (pixel - boardEdge) * kTouchPerCell;
    return offset >= 0 ? offset / kCellSize : -1 - (-1 - offset) / kCellSize;
}

// The frame's touches on the board.
void takeTouches() {
    static const TouchPhase kPhases[] = {TouchPhase::down, TouchPhase::moved, TouchPhase::up};
    PictureTouch t;
    while (platformNextTouch(&t)) {
        if (play.solved) continue;  // as the buttons: the room is done with the drop that filled it
        const BoardTouch touch{kPhases[t.phase], boardPoint(t.x, cellLeft(0)), boardPoint(t.y, cellTop(0)),
                               t.second, t.mouse};
        followPlay(playTouch(play, puzzleBoard, touch));
    }
}

// The directions down this frame: held now, or pressed since the last frame.
std::vector<int> heldDirections() {
    std::vector<int> held;
    for (int b = 0; b < kDirectionCount; b++)
        if (padGetButton(joystick, b)) held.push_back(b);
    return held;
}

// The frame's rules: touches, held directions, the hints' slice, where the
// hand shows and the clock.
void stepFrame() {
    takeTouches();
    playHeld(play, puzzleBoard, heldDirections());
    hintsFrame(play);
    showHand();
    currentTime = platformTime();
}

// The frame's picture, from the background up.
void drawFrame() {
    blitAt(images.roomBackground, 0, 0, screen);
    drawHud();
    drawBoard(play.refusalFrames);
    drawHintMarks();
    hand.draw();
    drawFirstRoomPrompt(puzzleBoard.holding);
}

}  // namespace

void Game() {
    printf("Game Started\n");
    printf("Game Started 2\n");
    printf("Game Started 3\n");
    printf("Game Started 4\n");
    printf("Game Started 5\n");
    printf("Game Started 6\n");
    loadLevel();
    const int room = playedRoom().number;
    playStart(play, puzzleBoard, room);
    hintsStart(room);
    countHintsFromZero();
    firstRoomPromptStart(room, puzzleBoard);
    startTime = platformTime();
    // Continue: the room in progress as it was left, its clock going on.
    if (takeResume()) {
        if (resumeKeptRoom(keptRoom(), puzzleBoard, play)) {
            startTime -= keptRoom().seconds;
            countHintsFrom(keptRoom().hints);
            firstRoomPromptAfterPress(puzzleBoard);  // done already if a block lies in the area
        } else {
            std::fprintf(stderr, "pentavale: the room in progress does not fit the room as it starts now; "
                                 "it starts afresh\n");
        }
    }
    keepRoom(roomNow());
    setRoomSource(roomNow);
    showHand();
    srand(time(nullptr));
    const int track = rand() % 2 == 0 ? music::game1 : music::game2;
    playMusic(track);

    dropLeftoverPress();  // the press that opened the room

    runFrames(game, {handleButton, [] {
                         stepFrame();
                         drawFrame();
                     }});
    hintsStop();
    setRoomSource(nullptr);
    // Left for the game's end (the window shut, a signal): kept as it is.
    if (gamestate == quit) keepRoom(roomNow());
    printf("Game Ended\n");
}
