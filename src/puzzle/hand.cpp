// The hand cursor: moved one cell a frame by the pad, drawn over the board.
#include "puzzle/hand.h"

#include "puzzle/board.h"
#include "shell/assets.h"
#include "shell/globals.h"

Hand hand;

Hand::Hand() : x(0), y(0), hidden(false), image(loadKeyedPicture("./graphics/hand.png")) {}

Hand::~Hand() { SDL_FreeSurface(image); }

void Hand::update() {
    if (hidden) return;
    // Only the first held button in this order counts; each step of a
    // diagonal stops at the edge on its own.
    auto held = [](int b) { return padGetButton(joystick, b) != 0; };
    const bool canUp = y - 1 >= 0;
    const bool canDown = y + 1 <= kBoardHeight - 1;
    const bool canLeft = x - 1 >= 0;
    const bool canRight = x + 1 <= kBoardWidth - 1;
    if (held(button::up)) {
        if (canUp) y--;
    } else if (held(button::down)) {
        if (canDown) y++;
    } else if (held(button::left)) {
        if (canLeft) x--;
    } else if (held(button::right)) {
        if (canRight) x++;
    } else if (held(button::upRight)) {
        if (canUp) y--;
        if (canRight) x++;
    } else if (held(button::upLeft)) {
        if (canUp) y--;
        if (canLeft) x--;
    } else if (held(button::downRight)) {
        if (canDown) y++;
        if (canRight) x++;
    } else if (held(button::downLeft)) {
        if (canDown) y++;
        if (canLeft) x--;
    }
}

void Hand::draw() {
    if (hidden) return;
    blitAt(image, 40 + 12 * x, 34 + 12 * y, screen);
}
