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

// The cells of block `value` in the room layer, column by column.
BlockPlace placeOf(const Board& board, int value) {
    BlockPlace place{value, {}};
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if (board.cell[kRoomLayer][x][y] == value) place.cells.push_back({x, y});
    return place;
}

// The hand's cell on a block put down: its rightmost column, lowest cell in it.
std::pair<int, int> handCellOn(const BlockPlace& place) {
    std::pair<int, int> at = place.cells.front();
    for (const auto& c : place.cells)
        if (c.first > at.first || (c.first == at.first && c.second > at.second)) at = c;
    return at;
}

PlayEvent pickUpOrDrop(PlayState& play, Board& board) {
    if (!board.holding) {
        const int x = play.handX, y = play.handY;
        if (x < 0 || x >= kBoardWidth || y < 0 || y >= kBoardHeight) return PlayEvent::none;
        const int value = board.cell[kRoomLayer][x][y];
        if (value <= 0) return PlayEvent::none;
        play.lifted = placeOf(board, value);
        play.refusalFrames = 0;
        play.handHidden = true;
        board.holding = true;
        pickUp(board, x, y, value);
        return PlayEvent::pickedUp;
    }
    int x, y;
    if (!dropHeld(board, x, y)) {
        play.refusalFrames = kRefusalFrames;
        return PlayEvent::refused;
    }
    play.refusalFrames = 0;
    play.handX = x;
    play.handY = y;
    board.holding = false;
    // A block put back just as it lay is no move.
    if (play.lifted.value > 0 && !(placeOf(board, play.lifted.value) == play.lifted))
        play.moves.push_back(play.lifted);
    play.lifted = BlockPlace();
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

// The held block's lowest row.
int lowestHeldRow(const Board& board) {
    int lowest = 0;
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if (board.cell[kHeldLayer][x][y] != 0) lowest = std::max(lowest, y);
    return lowest;
}

// The finger slid to cell (x, y), which may lie off the board: the held
// block follows it a cell at a time, across then down, each way stopping
// at the board's edge; else the hand follows it, kept on the board. A
// finger that took the block starts carrying it above itself once it slides.
void followFinger(PlayState& play, Board& board, int x, int y) {
    BoardFinger& f = play.finger;
    if (x != f.downX || y != f.downY) {
        if (!f.slid && f.carrying && (f.tookUp || f.onHeld) && !f.mouse)
            f.liftRows = std::max(0, lowestHeldRow(board) - f.downY + kDragLiftRows);
        f.slid = true;
    }
    if (!f.carrying) {
        play.handX = std::clamp(x, 0, kBoardWidth - 1);
        play.handY = std::clamp(y, 0, kBoardHeight - 1);
        return;
    }
    y -= f.liftRows;
    while (f.x != x && canShift(board, sign(x - f.x), 0)) {
        shiftHeld(board, sign(x - f.x), 0);
        f.x += sign(x - f.x);
    }
    while (f.y != y && canShift(board, 0, sign(y - f.y))) {
        shiftHeld(board, 0, sign(y - f.y));
        f.y += sign(y - f.y);
    }
}

// A point's cell; a point left of or above the board gives a cell below 0.
int cellOf(int point) { return point >= 0 ? point / kTouchPerCell : -1 - (-1 - point) / kTouchPerCell; }

// How far a point lies outside cell (x, y), in parts of a cell, each way
// (0 inside it).
int outsideBy(int point, int cell) {
    const int low = cell * kTouchPerCell, high = low + kTouchPerCell - 1;
    return point < low ? low - point : point > high ? point - high : 0;
}

// Whether a point lies on cell (x, y) or within half a cell of it.
bool near(int px, int py, int x, int y) {
    return outsideBy(px, x) <= kTouchPerCell / 2 && outsideBy(py, y) <= kTouchPerCell / 2;
}

// The block cell of `layer` nearest the point, on it or within half a cell
// of it; false when there is none.
bool blockNear(const Board& board, int layer, int px, int py, int* cx, int* cy) {
    int best = -1;
    for (int x = std::max(0, cellOf(px) - 1); x <= std::min(kBoardWidth - 1, cellOf(px) + 1); x++)
        for (int y = std::max(0, cellOf(py) - 1); y <= std::min(kBoardHeight - 1, cellOf(py) + 1); y++) {
            if (board.cell[layer][x][y] <= 0 || !near(px, py, x, y)) continue;
            const int dx = outsideBy(px, x), dy = outsideBy(py, y), d = dx * dx + dy * dy;
            if (best >= 0 && d >= best) continue;
            best = d;
            *cx = x;
            *cy = y;
        }
    return best >= 0;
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
    play.refusalFrames = 0;
    play.moves.clear();
    play.lifted = BlockPlace();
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
    case button::undo:
        return playUndo(play, board);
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
    if (play.refusalFrames > 0) --play.refusalFrames;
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

PlayEvent playUndo(PlayState& play, Board& board) {
    if (play.solved) return PlayEvent::none;
    BlockPlace back;
    if (board.holding && play.lifted.cells.empty()) return PlayEvent::none;  // not taken up by the rule
    if (board.holding) {
        back = play.lifted;
        for (auto& column : board.cell[kHeldLayer])
            for (int& v : column) v = 0;
    } else if (!play.moves.empty()) {
        back = play.moves.back();
        play.moves.pop_back();
        for (auto& column : board.cell[kRoomLayer])
            for (int& v : column)
                if (v == back.value) v = 0;
    } else {
        return PlayEvent::none;
    }
    for (const auto& c : back.cells) board.cell[kRoomLayer][c.first][c.second] = back.value;
    board.holding = false;
    play.lifted = BlockPlace();
    play.finger = BoardFinger();
    play.refusalFrames = 0;
    const auto hand = handCellOn(back);
    play.handX = hand.first;
    play.handY = hand.second;
    play.handHidden = false;
    return PlayEvent::undone;
}

BoardTouch touchOnCell(TouchPhase phase, int x, int y) {
    return BoardTouch{phase, x * kTouchPerCell + kTouchPerCell / 2, y * kTouchPerCell + kTouchPerCell / 2};
}

PlayEvent playTouch(PlayState& play, Board& board, const BoardTouch& touch) {
    BoardFinger& f = play.finger;
    if (play.solved) return PlayEvent::none;
    if (touch.second) {
        if (touch.phase != TouchPhase::down || !board.holding) return PlayEvent::none;
        mirrorHeld(board, true);
        f.mirrored = f.down;
        return PlayEvent::mirrored;
    }
    const int x = cellOf(touch.x), y = cellOf(touch.y);
    if (touch.phase == TouchPhase::down) {
        if (f.down || !onBoard(x, y)) return PlayEvent::none;
        f = BoardFinger();
        f.down = true;
        f.mouse = touch.mouse;
        f.downX = f.x = x;
        f.downY = f.y = y;
        int bx = x, by = y;  // the block cell it went down on or beside
        if (board.holding) {
            f.onHeld = blockNear(board, kHeldLayer, touch.x, touch.y, &bx, &by);
            f.carrying = true;
            return PlayEvent::none;
        }
        blockNear(board, kRoomLayer, touch.x, touch.y, &bx, &by);
        play.handX = bx;
        play.handY = by;
        const PlayEvent event = pickUpOrDrop(play, board);
        f.carrying = f.tookUp = event == PlayEvent::pickedUp;
        return event;
    }
    if (!f.down) return PlayEvent::none;
    followFinger(play, board, x, y);
    if (touch.phase == TouchPhase::moved) return PlayEvent::none;
    f.down = false;
    if (!f.carrying || !board.holding) return PlayEvent::none;
    if (!f.slid && (f.tookUp || f.mirrored)) return PlayEvent::none;  // took it up, or held it to mirror: held
    if (!f.slid && f.onHeld) return turnHeld(board) ? PlayEvent::turned : PlayEvent::refused;
    return pickUpOrDrop(play, board);
}
