// The play screen's frame rule replayed on the global board, without drawing.
#include "play_sim.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"

namespace bot {

namespace {

bool isHeld(const std::vector<int>& held, int button) {
    return std::find(held.begin(), held.end(), button) != held.end();
}

}  // namespace

PlaySim::PlaySim(int handX, int handY) : x(handX), y(handY) {}

void PlaySim::press(int button) {
    switch (button) {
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
    default:
        break;
    }
}

void PlaySim::pickUpOrDrop() {
    if (!holdingBlock) {
        const int value = board[kRoomLayer][x][y];
        if (value <= 0) return;
        hidden = true;
        holdingBlock = true;
        pickUpBlock(x, y, value);
        return;
    }
    int dropX, dropY;
    if (!dropBlock(dropX, dropY)) return;
    x = dropX;
    y = dropY;
    holdingBlock = false;
    if (isRoomComplete())
        done = true;
    else
        hidden = false;
}

void PlaySim::move(const std::vector<int>& held) {
    if (holdingBlock) moveHeldBlock(held);
    if (!hidden) moveHand(held);
}

// Every held direction moves the block, each on its own.
void PlaySim::moveHeldBlock(const std::vector<int>& held) {
    if (isHeld(held, button::right)) moveBlockRight();
    if (isHeld(held, button::left)) moveBlockLeft();
    if (isHeld(held, button::up)) moveBlockUp();
    if (isHeld(held, button::down)) moveBlockDown();
    if (isHeld(held, button::upRight)) moveBlockRight(), moveBlockUp();
    if (isHeld(held, button::upLeft)) moveBlockLeft(), moveBlockUp();
    if (isHeld(held, button::downRight)) moveBlockRight(), moveBlockDown();
    if (isHeld(held, button::downLeft)) moveBlockLeft(), moveBlockDown();
}

// Only the first held direction in this order moves the hand; each step of
// a diagonal stops at the edge on its own.
void PlaySim::moveHand(const std::vector<int>& held) {
    struct Step {
        int button, dx, dy;
    };
    static const Step order[] = {
        {button::up, 0, -1},       {button::down, 0, 1},     {button::left, -1, 0},
        {button::right, 1, 0},     {button::upRight, 1, -1}, {button::upLeft, -1, -1},
        {button::downRight, 1, 1}, {button::downLeft, -1, 1},
    };
    for (const Step& s : order) {
        if (!isHeld(held, s.button)) continue;
        if (y + s.dy >= 0 && y + s.dy < kBoardHeight) y += s.dy;
        if (x + s.dx >= 0 && x + s.dx < kBoardWidth) x += s.dx;
        return;
    }
}

PlayState PlaySim::save() const {
    PlayState s;
    std::memcpy(s.board, board, sizeof board);
    s.holding = holdingBlock;
    s.handX = x;
    s.handY = y;
    s.handHidden = hidden;
    s.solved = done;
    return s;
}

void PlaySim::restore(const PlayState& s) {
    std::memcpy(board, s.board, sizeof board);
    holdingBlock = s.holding;
    x = s.handX;
    y = s.handY;
    hidden = s.handHidden;
    done = s.solved;
}

}  // namespace bot
