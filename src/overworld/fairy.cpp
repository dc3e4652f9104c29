// The fairy sprite: two 18x22 frames side by side, alternating every few draws.
#include "overworld/fairy.h"

#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/globals.h"

Fairy::Fairy(int x, int y, int frameDelay)
    : hidden(false),
      x(x),
      y(y),
      frameWidth(18),
      frameHeight(22),
      tick(0),
      frame(0),
      frameDelay(frameDelay),
      image(loadKeyedPicture("./graphics/kel-fairy.png")) {}

Fairy::~Fairy() { SDL_FreeSurface(image); }

void Fairy::draw() {
    if (hidden) return;
    blitPart(image, frameWidth * frame, 0, frameWidth, frameHeight, x, y, screen);
    // The animation runs on even without a picture, so timing stays the same.
    if (++tick >= frameDelay) {
        tick = 0;
        if (++frame >= 2) frame = 0;
    }
}
