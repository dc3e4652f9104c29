// The hand cursor: its picture, drawn over the board on its cell.
#include "puzzle/hand.h"

#include "puzzle/board_draw.h"

#include "shell/assets.h"
#include "shell/globals.h"

Hand hand;

Hand::Hand() : x(0), y(0), hidden(false), image(loadKeyedPicture("./graphics/hand.png")) {}

Hand::~Hand() { SDL_FreeSurface(image); }

void Hand::draw() {
    if (hidden) return;
    blitAt(image, cellLeft(x), cellTop(y), screen);
}
