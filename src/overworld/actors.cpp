// The overworld sprites: walking, climbing, drifting, flying and falling rules.
#include "overworld/actors.h"

#include <cstdio>

#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/globals.h"

namespace {

// Frames of the character's strip, indexed by step.
const int walkRightFrames[6] = {1, 2, 3, 4, 5, 6};
const int walkLeftFrames[6] = {12, 11, 10, 9, 8, 7};
const int enterFrames[4] = {15, 16, 17, 18};

const int standRightFrame = 0;
const int standLeftFrame = 13;
const int receivingFrame = 14;
const int walkStep = 3;  // pixels per frame

}  // namespace

// ---- Player ----

Player::Player(int x, int y, int minX, int maxX)
    : state(standing),
      image(loadKeyedPicture("./graphics/kel-player.png")),
      shadow(loadKeyedPicture("./graphics/kel-shadow.png")),
      x(x),
      y(y),
      frame(0),
      step(0),
      tick(0),
      frameWidth(23),
      frameHeight(28),
      minX(minX),
      maxX(maxX) {
    if (shadow) SDL_SetAlpha(shadow, SDL_SRCALPHA, 128);
}

Player::~Player() {
    SDL_FreeSurface(image);
    SDL_FreeSurface(shadow);
}

void Player::update() {
    update(padGetButton(joystick, button::left) != 0, padGetButton(joystick, button::right) != 0);
}

void Player::update(bool leftHeld, bool rightHeld) {
    switch (state) {
    case walking:
    case standing:
        if (leftHeld) {
            if (x - walkStep >= minX) walk(walkLeftFrames, -walkStep);
            else stand();
        } else if (rightHeld) {
            if (x + walkStep <= maxX) walk(walkRightFrames, walkStep);
            else stand();
        } else {
            stand();
        }
        break;
    case receiving:
        frame = receivingFrame;
        break;
    case entering:
        climb();
        break;
    default:  // entered: the screen is about to leave
        break;
    }
}

void Player::walk(const int* frames, int dx) {
    frame = frames[step];
    x += dx;
    state = walking;
    if (++step > 5) step = 0;
}

// Turns to the matching standing frame; `step` is kept so a resumed walk
// continues its cycle.
void Player::stand() {
    state = standing;
    if (frame == standRightFrame || frame == standLeftFrame) return;
    if (frame == receivingFrame || (frame >= 1 && frame <= 6)) frame = standRightFrame;
    else frame = standLeftFrame;
}

// Rises one pixel every third update, cycling the four climbing frames; the
// entry completes at the first return to the first frame high enough up.
void Player::climb() {
    if (++tick == 3) {
        tick = 0;
        y -= 1;
        step += 1;
    }
    if (step > 3) {
        step = 0;
        if (y <= 160) {
            state = entered;
            printf("Entered building");
        }
    }
    frame = enterFrames[step];
}

void Player::draw() {
    blitAt(shadow, x + 1, y + 26, screen);
    blitPart(image, frameWidth * frame, 0, frameWidth, frameHeight, x, y, screen);
}

// ---- Cloud ----

ScreenSpan screenSpan(int left, int width) {
    int first = left < 0 ? 0 : left;
    int last = left + width < kScreenWidth ? left + width : kScreenWidth;
    if (last <= first) return {0, 0, 0};
    return {first - left, first, last - first};
}

Cloud::Cloud(int x, int y, float speed, bool small)
    : x(float(x)),
      speed(speed),
      y(y),
      width(small ? 30 : 60),
      height(small ? 14 : 28),
      image(loadKeyedPicture(small ? "./graphics/kel-smallcloud.png" : "./graphics/kel-cloud.png")) {}

Cloud::~Cloud() { SDL_FreeSurface(image); }

void Cloud::move() {
    if (x <= float(-width)) {
        x = 319.0f;  // left at the left edge: back in at the right
    } else if (x >= 320.0f) {
        x = float(1 - width);  // left at the right edge: back in at the left
    } else {
        x = x + speed;
    }
}

void Cloud::draw() {
    ScreenSpan span = screenSpan(int(x), width);
    if (span.columns > 0) blitPart(image, span.srcX, 0, span.columns, height, span.dstX, y, screen);
}

Sky::Sky()
    : clouds{Cloud(259, 15, -0.4f, false), Cloud(185, 45, -0.25f, true),
             Cloud(134, 7, -0.4f, false), Cloud(50, 50, -0.25f, true)} {}

void Sky::moveAndDraw() {
    for (Cloud& c : clouds) {
        c.move();
        c.draw();
    }
}

// ---- Spaceship ----

Spaceship::Spaceship() : x(-32), y(28), image(loadKeyedPicture("./graphics/spaceship.png")) {}

Spaceship::~Spaceship() { SDL_FreeSurface(image); }

void Spaceship::move() {
    if (x < 352) x += 3;
}

void Spaceship::draw() { blitAt(image, x, y, screen); }

// ---- StageBlock ----

StageBlock::StageBlock() : hidden(false), x(0), y(0), speed(3), width(0), height(0), image(nullptr) {}

StageBlock::~StageBlock() { SDL_FreeSurface(image); }

void StageBlock::load(int n) {
    char path[64];
    snprintf(path, sizeof path, "./graphics/stageblock%d.png", n);
    SDL_FreeSurface(image);
    image = loadKeyedPicture(path);
    // A missing picture still falls (with no size) so the character is released.
    place(image ? image->w : 0, image ? image->h : 0);
}

void StageBlock::place(int pictureWidth, int pictureHeight) {
    speed = 3;
    width = pictureWidth;
    height = pictureHeight;
    x = 160 - width / 2;
    y = -height;
    hidden = false;
}

void StageBlock::draw() {
    if (!hidden) blitAt(image, x, y, screen);
}

void StageBlock::fall() {
    if (!hidden) y += speed;
}
