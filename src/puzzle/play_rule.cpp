// The play screen's frame rule on the global board, with no drawing.
#include "puzzle/play_rule.h"

#include <algorithm>

#include "platform/platform.h"
#include "puzzle/board.h"
#include "shell/assets.h"
#include "shell/globals.h"

namespace {

bool isDirection(int b) { return b >= 0 && b < kDirectionCount; }

// Whether a direction down for `framesDown` frames in a row moves this frame.
bool dueAt(int framesDown) {
    if (framesDown == 1) return true;
    const int pastDelay = framesDown - 1 - kRepeatDelayFrames;
    return pastDelay >= 0 && pastDelay % kRepeatIntervalFrames == 0;
}

// A direction's steps across and down.
struct Step {
    int button, dx, dy;
};

// The carried block tries every due direction in this order, each move of a
// diagonal on its own.
const Step kBlockOrder[] = {
    {button::right, 1, 0},     {button::left, -1, 0},     {button::up, 0, -1},
    {button::down, 0, 1},      {button::upRight, 1, -1},  {button::upLeft, -1, -1},
    {button::downRight, 1, 1}, {button::downLeft, -1, 1},
};

// The hand takes the first due direction in this order only.
const Step kHandOrder[] = {
    {button::up, 0, -1},       {button::down, 0, 1},     {button::left, -1, 0},
    {button::right, 1, 0},     {button::upRight, 1, -1}, {button::upLeft, -1, -1},
    {button::downRight, 1, 1}, {button::downLeft, -1, 1},
};

// Across first, then up or down: the order the board's moves take.
void moveBlock(const Step& s) {
    if (s.dx > 0) moveBlockRight();
    if (s.dx < 0) moveBlockLeft();
    if (s.dy < 0) moveBlockUp();
    if (s.dy > 0) moveBlockDown();
}

// Up or down first, then across; each stops at the board's edge on its own.
void moveHand(PlayState& play, const Step& s) {
    if (play.handY + s.dy >= 0 && play.handY + s.dy < kBoardHeight) play.handY += s.dy;
    if (play.handX + s.dx >= 0 && play.handX + s.dx < kBoardWidth) play.handX += s.dx;
}

void pickUpOrDrop(PlayState& play) {
    if (!holdingBlock) {
        const int x = play.handX, y = play.handY;
        if (x < 0 || x >= kBoardWidth || y < 0 || y >= kBoardHeight) return;
        const int value = board[kRoomLayer][x][y];
        if (value <= 0) return;
        playSound(sound::pickup);
        play.handHidden = true;
        holdingBlock = true;
        pickUpBlock(x, y, value);
        return;
    }
    int x, y;
    if (!dropBlock(x, y)) {
        playSound(sound::error);
        return;
    }
    play.handX = x;
    play.handY = y;
    playSound(sound::drop);
    holdingBlock = false;
    if (isRoomComplete()) {
        play.solved = true;
        playSound(sound::stageend);
    } else {
        play.handHidden = false;
    }
}

}  // namespace

int cellsForFramesDown(int frames) {
    int cells = 0;
    for (int f = 1; f <= frames; f++) cells += dueAt(f);
    return cells;
}

void playStart(PlayState& play) {
    play = PlayState();
    playRestart(play);
}

void playRestart(PlayState& play) {
    play.handX = kHandStartX;
    play.handY = kHandStartY;
    play.handHidden = false;
    play.solved = false;
    holdingBlock = false;
}

void playPress(PlayState& play, int b) {
    if (isDirection(b)) {
        play.pressed[b] = true;
        return;
    }
    switch (b) {
    case button::a:
    case button::stickClick:
        pickUpOrDrop(play);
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
    default:
        break;
    }
}

void playHeld(PlayState& play, const std::vector<int>& held) {
    // A fresh press starts the count again: it moves now, and the repeat
    // waits its full delay after it.
    bool due[kDirectionCount];
    for (int d = 0; d < kDirectionCount; d++) {
        const bool down = play.pressed[d] || std::find(held.begin(), held.end(), d) != held.end();
        int& frames = play.framesDown[d];
        frames = !down ? 0 : play.pressed[d] ? 1 : frames + 1;
        due[d] = down && dueAt(frames);
        play.pressed[d] = false;
    }
    if (holdingBlock)
        for (const Step& s : kBlockOrder)
            if (due[s.button]) moveBlock(s);
    if (!play.handHidden)
        for (const Step& s : kHandOrder)
            if (due[s.button]) {
                moveHand(play, s);
                break;
            }
}
