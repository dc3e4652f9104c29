// Draws frames of the play and stage clear screens for callgrind to count.
// Run from the game folder (run.py does): puzzle_bench <scenario> [frames]
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "puzzle/board.h"
#include "puzzle/board_draw.h"
#include "puzzle/hand.h"
#include "rules/play_rule.h"
#include "shell/assets.h"
#include "shell/globals.h"

// Each part of a frame is a function of its own, so callgrind's inclusive
// counts split the frame. Kept out of line on purpose.
#define PART extern "C" __attribute__((noinline))

PART void benchBackground(SDL_Surface* background) { blitAt(background, 0, 0, screen); }
PART void benchHud() { drawHud(); }
PART void benchBoard() { drawBoard(); }
// The frame rule with no direction down, then the hand drawn where it says.
PART void benchHand() {
    static PlayState play;
    playHeld(play, puzzleBoard, {});
    hand.setPosition(play.handX, play.handY);
    hand.draw();
}
PART void benchFrame() { blitAt(images.stageClearKader, 36, 109, screen); }
PART void benchFlip() { platformFlip(screen); }

namespace {

// A room like the largest of the game: an outlined area of 64 cells, and
// thirteen blocks (64 cells) lying around it.
void buildRoom() {
    std::memset(board, 0, sizeof board);
    for (int x = 5; x <= 14; x++) board[kRoomLayer][x][4] = board[kRoomLayer][x][13] = -1 - x % 7;
    for (int y = 4; y <= 13; y++) board[kRoomLayer][5][y] = board[kRoomLayer][14][y] = -1 - y % 7;
    int placed = 0;
    for (int x = 0; x < kBoardWidth && placed < 64; x++) {
        for (int y = 0; y < kBoardHeight && placed < 64; y++) {
            if (x >= 5 && x <= 14 && y >= 4 && y <= 13) continue;
            if (x > 1 && x < 18 && y > 1 && y < 14) continue;  // a ring round the edge
            board[kRoomLayer][x][y] = 1 + placed / 5;
            placed++;
        }
    }
}

// Every cell of the room a tile: the most the board can cost.
void buildFullRoom() {
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++) board[kRoomLayer][x][y] = (x + y) % 2 ? 1 + (x + y) % 13 : -1 - x % 7;
    for (int y = 0; y < 5; y++) board[kHeldLayer][9][y + 5] = 4;
}

void holdBlock(int value) {
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if (board[kRoomLayer][x][y] == value) {
                pickUpBlock(x, y, value);
                moveBlockRight();
                holdingBlock = true;
                hand.hide();
                return;
            }
}

}  // namespace

int main(int argc, char** argv) {
    const char* scenario = argc > 1 ? argv[1] : "";
    const int frames = argc > 2 ? std::atoi(argv[2]) : 30;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    screen = platformSetVideoMode(320, 240, 16, 0);
    platformSetPaced(false);
    if (TTF_Init() == 0) font = TTF_OpenFont("font.ttf", 25);
    loadImages();
    currentLevel = 36;
    startTime = time(nullptr) - 3725;
    currentTime = startTime + 3725;
    hand.setPosition(kHandStartX, kHandStartY);
    hand.show();

    bool stageClearScreen = false;
    if (!std::strcmp(scenario, "held")) {
        buildRoom();
        holdBlock(7);
    } else if (!std::strcmp(scenario, "pointing")) {
        buildRoom();
    } else if (!std::strcmp(scenario, "full")) {
        buildFullRoom();
        hand.hide();
    } else if (!std::strcmp(scenario, "stageclear")) {
        buildRoom();
        stageClearScreen = true;
    } else {
        std::fprintf(stderr, "usage: puzzle_bench held|pointing|full|stageclear [frames]\n");
        return 2;
    }

    for (int frame = 0; frame < frames; frame++) {
        // The same calls, in the same order, as the two screens' frames.
        benchBackground(images.roomBackground);
        benchHud();
        benchBoard();
        if (stageClearScreen)
            benchFrame();
        else
            benchHand();
        benchFlip();
    }

    freeImages();
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
