// The fairy: a two-frame hovering sprite used by the walks and the story screen.
#pragma once

#include <SDL.h>

class Fairy {
public:
    // Loads the picture; each of the two frames shows for `frameDelay` draws.
    Fairy(int x, int y, int frameDelay);
    ~Fairy();
    Fairy(const Fairy&) = delete;
    Fairy& operator=(const Fairy&) = delete;

    // Draws the current frame on `screen` (nothing when hidden) and advances
    // the animation by one draw.
    void draw();
    int getX() const { return x; }
    int getFrame() const { return frame; }

    bool hidden;  // set by the screen when the fairy is to disappear

private:
    int x;
    int y;
    int frameWidth;
    int frameHeight;
    int tick;
    int frame;
    int frameDelay;
    SDL_Surface* image;
};
