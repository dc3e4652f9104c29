// The overworld's sprites: the walking character, clouds, the spaceship, the
// falling gift picture, and the sky of four clouds both walks share.
#pragma once

#include <SDL.h>

// The walking character with its half-transparent shadow.
class Player {
public:
    enum State { walking = 0, standing = 1, receiving = 2, entering = 3, entered = 4 };

    Player(int x, int y, int minX, int maxX);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // One frame of input, movement and animation, reading the held pad.
    void update();
    // The same with the held directions given (LEFT wins over RIGHT).
    void update(bool leftHeld, bool rightHeld);
    void draw();

    int getX() const { return x; }
    int getY() const { return y; }
    int getWidth() const { return frameWidth; }
    int getFrame() const { return frame; }

    int state;  // set by the screens too: entering, receiving, back to standing

private:
    void walk(const int* frames, int dx);
    void stand();
    void climb();

    SDL_Surface* image;
    SDL_Surface* shadow;
    int x;
    int y;
    int frame;
    int step;  // position in the walk (0..5) or climb (0..3) sequence
    int tick;  // updates counted while entering (0..2)
    int frameWidth;
    int frameHeight;
    int minX;
    int maxX;
};

// The columns of a picture `width` wide, placed at `left`, that lie on the
// 320-pixel-wide screen: `columns` of them from `srcX`, drawn at `dstX`.
struct ScreenSpan {
    int srcX;
    int dstX;
    int columns;  // 0 when nothing shows
};
ScreenSpan screenSpan(int left, int width);

// A cloud drifting across the sky, re-entering at the far edge.
class Cloud {
public:
    Cloud(int x, int y, float speed, bool small);
    ~Cloud();
    Cloud(const Cloud&) = delete;
    Cloud& operator=(const Cloud&) = delete;

    void move();
    void draw();
    float getX() const { return x; }

private:
    float x;
    float speed;
    int y;
    int width;
    int height;
    SDL_Surface* image;
};

// The four clouds of the overworld sky, moved and drawn in this order.
class Sky {
public:
    Sky();
    // Moves each cloud one step, then draws it.
    void moveAndDraw();
    Cloud& cloud(int i) { return clouds[i]; }

private:
    Cloud clouds[4];
};

// The spaceship crossing the top of the screen once, left to right.
class Spaceship {
public:
    Spaceship();
    ~Spaceship();
    Spaceship(const Spaceship&) = delete;
    Spaceship& operator=(const Spaceship&) = delete;

    void move();  // 3 px right a frame until it rests at 352, out of view
    void draw();
    int getX() const { return x; }

private:
    int x;
    int y;
    SDL_Surface* image;
};

// The picture of a new block, dropped from the sky onto the character.
class StageBlock {
public:
    StageBlock();  // empty: no picture
    ~StageBlock();
    StageBlock(const StageBlock&) = delete;
    StageBlock& operator=(const StageBlock&) = delete;

    // Loads gift picture n and places it centred, just above the screen.
    void load(int n);
    // Places a picture of this size centred, just above the screen.
    void place(int pictureWidth, int pictureHeight);
    void draw();
    void fall();
    // Whether the next fall takes the block's bottom down to `groundY`.
    bool nextFallReaches(int groundY) const { return y + speed + height >= groundY; }
    int getX() const { return x; }
    int getY() const { return y; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }

    bool hidden;  // set by the screen when the block has arrived

private:
    int x;
    int y;
    int speed;
    int width;
    int height;
    SDL_Surface* image;
};
