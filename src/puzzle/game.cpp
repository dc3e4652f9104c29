// The play screen: one room, the hand, the carried block, the clock and its music.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "puzzle/board.h"
#include "puzzle/board_draw.h"
#include "puzzle/hand.h"
#include "puzzle/level.h"
#include "puzzle/puzzle_screens.h"
#include "shell/assets.h"
#include "shell/globals.h"

namespace {

// A or STICK CLICK: pick up the block under the hand, or drop the held one.
void pickUpOrDrop() {
    if (!holdingBlock) {
        const int x = hand.getX(), y = hand.getY();
        if (x < 0 || x >= kBoardWidth || y < 0 || y >= kBoardHeight) return;
        const int value = board[kRoomLayer][x][y];
        if (value <= 0) return;
        playSound(sound::pickup);
        hand.hide();
        holdingBlock = true;
        pickUpBlock(hand.getX(), hand.getY(), value);
        return;
    }
    int x, y;
    if (!dropBlock(x, y)) {
        playSound(sound::error);
        return;
    }
    hand.setPosition(x, y);
    playSound(sound::drop);
    holdingBlock = false;
    if (isRoomComplete()) {
        gamestate = stageClear;
        playSound(sound::stageend);
    } else {
        hand.show();
    }
}

void restartRoom() {
    loadLevel();
    hand.setPosition(10, 8);
    hand.show();
    holdingBlock = false;
}

void handleButton(int pressed) {
    switch (pressed) {
    case button::start:
        restartRoom();
        break;
    case button::select:
        gamestate = titleScreen;
        Mix_HaltMusic();
        break;
    case button::a:
    case button::stickClick:
        pickUpOrDrop();
        break;
    case button::b:
        if (holdingBlock) rotateBlock();
        break;
    case button::x:
        if (holdingBlock) flipBlock(true);
        break;
    case button::y:
        if (holdingBlock) flipBlock(false);
        break;
    case button::volUp:
        volumeUp();
        break;
    case button::volDown:
        volumeDown();
        break;
    default:
        break;
    }
}

// The held block follows every held direction button, each on its own.
void moveHeldBlock() {
    auto held = [](int b) { return padGetButton(joystick, b) != 0; };
    if (held(button::right)) moveBlockRight();
    if (held(button::left)) moveBlockLeft();
    if (held(button::up)) moveBlockUp();
    if (held(button::down)) moveBlockDown();
    if (held(button::upRight)) {
        moveBlockRight();
        moveBlockUp();
    }
    if (held(button::upLeft)) {
        moveBlockLeft();
        moveBlockUp();
    }
    if (held(button::downRight)) {
        moveBlockRight();
        moveBlockDown();
    }
    if (held(button::downLeft)) {
        moveBlockLeft();
        moveBlockDown();
    }
}

}  // namespace

void Game() {
    printf("Game Started\n");
    printf("Game Started 2\n");
    printf("Game Started 3\n");
    printf("Game Started 4\n");
    printf("Game Started 5\n");
    SDL_Surface* background = loadPicture("./graphics/roombackground.png");
    printf("Game Started 6\n");
    loadLevel();
    hand.setPosition(10, 8);
    hand.show();
    srand(time(nullptr));
    holdingBlock = false;
    startTime = time(nullptr);
    const int track = rand() % 2 == 0 ? music::game1 : music::game2;
    if (audioAvailable && musicOn) playMusic(track);

    SDL_Event event;
    platformPollEvent(&event);  // the press that opened the room

    while (gamestate == game) {
        while (platformPollEvent(&event)) {
            if (event.type == SDL_JOYBUTTONDOWN) handleButton(event.jbutton.button);
        }
        if (holdingBlock) moveHeldBlock();
        currentTime = time(nullptr);

        blitAt(background, 0, 0, screen);
        drawHud();
        drawBoard();
        hand.update();
        hand.draw();
        platformFlip(screen);
    }

    SDL_FreeSurface(background);
    printf("Game Ended\n");
}
