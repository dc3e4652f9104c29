// The hand cursor that points at a board cell in the puzzle; the play rule
// moves it.
#pragma once

#include <SDL.h>

class Hand {
public:
    Hand();   // loads "./graphics/hand.png" with its magenta key; cell (0, 0), shown
    ~Hand();
    Hand(const Hand&) = delete;
    Hand& operator=(const Hand&) = delete;

    // Draws the picture on the top left corner of the hand's cell, unless hidden.
    void draw();

    int getX() const { return x; }
    int getY() const { return y; }
    bool isHidden() const { return hidden; }
    void hide() { hidden = true; }
    void show() { hidden = false; }
    void setPosition(int newX, int newY) {
        x = newX;
        y = newY;
    }

private:
    int x;
    int y;
    bool hidden;
    SDL_Surface* image;
};

// The puzzle's one hand, built before main runs.
extern Hand hand;
