// The play screen's frame rule on a board value.
#include "rules/play_rule.h"

#include <algorithm>

#include "platform/buttons.h"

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

// Up or down first, then across; each stops at the board's edge on its own.
void moveHand(PlayState& play, const Step& s) {
    if (play.handY + s.dy >= 0 && play.handY + s.dy < kBoardHeight) play.handY += s.dy;
    if (play.handX + s.dx >= 0 && play.handX + s.dx < kBoardWidth) play.handX += s.dx;
}

PlayEvent pickUpOrDrop(PlayState& play, Board& board) {
    if (!board.holding) {
        const int x = play.handX, y = play.handY;
        if (x < 0 || x >= kBoardWidth || y < 0 || y >= kBoardHeight) return PlayEvent::none;
        const int value = board.cell[kRoomLayer][x][y];
        if (value <= 0) return PlayEvent::none;
        play.handHidden = true;
        board.holding = true;
        pickUp(board, x, y, value);
        return PlayEvent::pickedUp;
    }
    int x, y;
    if (!dropHeld(board, x, y)) return PlayEvent::refused;
    play.handX = x;
    play.handY = y;
    board.holding = false;
    if (isRoomComplete(play.room, board)) {
        play.solved = true;
        return PlayEvent::solved;
    }
    play.handHidden = false;
    return PlayEvent::dropped;
}

bool onBoard(int x, int y) { return x >= 0 && x < kBoardWidth && y >= 0 && y < kBoardHeight; }

// Whether the held block can shift by (dx, dy) and stay on the board.
bool canShift(const Board& board, int dx, int dy) {
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if (board.cell[kHeldLayer][x][y] != 0 && !onBoard(x + dx, y + dy)) return false;
    return true;
}

int sign(int v) { return (v > 0) - (v < 0); }

// The finger slid to (x, y): the held block follows it a cell at a time,
// across then down, each way stopping at the board's edge; else the hand
// follows it.
void followFinger(PlayState& play, Board& board, int x, int y) {
    BoardFinger& f = play.finger;
    x = std::clamp(x, 0, kBoardWidth - 1);
    y = std::clamp(y, 0, kBoardHeight - 1);
    if (x != f.downX || y != f.downY) f.slid = true;
    if (!f.carrying) {
        play.handX = x;
        play.handY = y;
        return;
    }
    while (f.x != x && canShift(board, sign(x - f.x), 0)) {
        shiftHeld(board, sign(x - f.x), 0);
        f.x += sign(x - f.x);
    }
    while (f.y != y && canShift(board, 0, sign(y - f.y))) {
        shiftHeld(board, 0, sign(y - f.y));
        f.y += sign(y - f.y);
    }
}

}  // namespace

int cellsForFramesDown(int frames) {
    int cells = 0;
    for (int f = 1; f <= frames; f++) cells += dueAt(f);
    return cells;
}

void playStart(PlayState& play, Board& board, int room) {
    play = PlayState();
    play.room = room;
    playRestart(play, board);
}

void playRestart(PlayState& play, Board& board) {
    play.handX = kHandStartX;
    play.handY = kHandStartY;
    play.handHidden = false;
    play.solved = false;
    play.finger = BoardFinger();
    board.holding = false;
}

PlayEvent playPress(PlayState& play, Board& board, int b) {
    if (play.solved) return PlayEvent::none;  // the room is done with the drop that filled it
    if (isDirection(b)) {
        play.pressed[b] = true;
        return PlayEvent::none;
    }
    switch (b) {
    case button::a:
    case button::stickClick:
        return pickUpOrDrop(play, board);
    case button::b:
        if (!board.holding) return PlayEvent::none;
        return turnHeld(board) ? PlayEvent::turned : PlayEvent::refused;
    case button::x:
    case button::y:
        if (!board.holding) return PlayEvent::none;
        mirrorHeld(board, b == button::x);
        return PlayEvent::mirrored;
    default:
        return PlayEvent::none;
    }
}

void playHeld(PlayState& play, Board& board, const std::vector<int>& held) {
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
    if (play.solved) return;
    // The block takes every due direction, across first, then up or down.
    if (board.holding)
        for (const Step& s : kBlockOrder)
            if (due[s.button]) shiftHeld(board, s.dx, s.dy);
    if (!play.handHidden)
        for (const Step& s : kHandOrder)
            if (due[s.button]) {
                moveHand(play, s);
                break;
            }
}

PlayEvent playTouch(PlayState& play, Board& board, TouchPhase phase, int x, int y) {
    BoardFinger& f = play.finger;
    if (play.solved) return PlayEvent::none;
    if (phase == TouchPhase::down) {
        if (f.down || !onBoard(x, y)) return PlayEvent::none;
        f = BoardFinger();
        f.down = true;
        f.downX = f.x = x;
        f.downY = f.y = y;
        if (board.holding) {
            f.carrying = true;
            return PlayEvent::none;
        }
        play.handX = x;
        play.handY = y;
        const PlayEvent event = pickUpOrDrop(play, board);
        f.carrying = f.tookUp = event == PlayEvent::pickedUp;
        return event;
    }
    if (!f.down) return PlayEvent::none;
    followFinger(play, board, x, y);
    if (phase == TouchPhase::moved) return PlayEvent::none;
    f.down = false;
    if (!f.carrying || !board.holding || (f.tookUp && !f.slid)) return PlayEvent::none;
    return pickUpOrDrop(play, board);
}
