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

// The sounds of what a press did; a solved room goes to the stage clear screen.
void soundFor(PlayEvent event) {
    switch (event) {
    case PlayEvent::none: break;
    case PlayEvent::pickedUp: playSound(sound::pickup); break;
    case PlayEvent::dropped: playSound(sound::drop); break;
    case PlayEvent::solved:
        playSound(sound::drop);
        playSound(sound::stageend);
        gamestate = stageClear;
        break;
    case PlayEvent::refused: playSound(sound::error); break;
    case PlayEvent::turned: playSound(sound::rotate); break;
    case PlayEvent::mirrored: playSound(sound::rotate2); break;
    }
}

void handleButton(int pressed) {
    // The drop that filled the room came earlier in this frame: the room is
    // done, and only leaving for the title still counts.
    if (play.solved && pressed != button::select) return;
    switch (pressed) {
    case button::start:
        loadLevel();
        playRestart(play, puzzleBoard);
        hintsStart(currentLevel);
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
        break;
    default:
        soundFor(playPress(play, puzzleBoard, pressed));
        firstRoomPromptAfterPress(puzzleBoard);
        break;
    }
}

// The board cell under a screen pixel; off the board to the left or above
// is below 0.
int cellUnder(int pixel, int boardEdge) {
    const int offset = pixel - boardEdge;
    return offset >= 0 ? offset / kCellSize : -1 - (-1 - offset) / kCellSize;
}

// The frame's touches on the board.
void takeTouches() {
    static const TouchPhase kPhases[] = {TouchPhase::down, TouchPhase::moved, TouchPhase::up};
    PictureTouch t;
    while (platformNextTouch(&t)) {
        const int x = cellUnder(t.x, cellLeft(0)), y = cellUnder(t.y, cellTop(0));
        soundFor(playTouch(play, puzzleBoard, kPhases[t.phase], x, y));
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
    drawBoard();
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
    playStart(play, puzzleBoard, currentLevel);
    hintsStart(currentLevel);
    countHintsFromZero();
    firstRoomPromptStart(currentLevel, puzzleBoard);
    showHand();
    srand(time(nullptr));
    startTime = platformTime();
    const int track = rand() % 2 == 0 ? music::game1 : music::game2;
    playMusic(track);

    dropLeftoverPress();  // the press that opened the room

    runFrames(game, {handleButton, [] {
                         stepFrame();
                         drawFrame();
                     }});
    hintsStop();
    printf("Game Ended\n");
}
