// The intro: the SDL logo, our logo and the title picture, each brought in by a box wipe.
#include "platform/platform.h"
#include "screens/front_end.h"
#include "shell/assets.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/worded_pictures.h"

namespace {

// The new picture closes in from the edges; a centred w x h rectangle of the
// mask stays transparent and shows the old one.
void drawWipeFrame(SDL_Surface* oldPicture, SDL_Surface* newPicture, SDL_Surface* mask, int w,
                   int h) {
    blitAt(oldPicture, 0, 0, screen);
    if (mask) {
        blitAt(newPicture, 0, 0, mask);
        SDL_Rect hole = {Sint16(160 - w / 2), Sint16(120 - h / 2), Uint16(w), Uint16(h)};
        SDL_FillRect(mask, &hole, SDL_MapRGB(mask->format, 255, 0, 255));
        blitAt(mask, 0, 0, screen);
    }
}

}  // namespace

void introScreen() {
    SDL_Surface* black = SDL_DisplayFormat(screen);
    if (black) SDL_FillRect(black, nullptr, SDL_MapRGB(black->format, 0, 0, 0));
    SDL_Surface* sdlLogo = loadPicture(wordedPicture("./graphics/sdlpowered.png").c_str());
    SDL_Surface* studioLogo = loadPicture(wordedPicture("./graphics/tarvenic.png").c_str());
    SDL_Surface* title = loadTitlePicture();
    SDL_Surface* mask = SDL_DisplayFormat(screen);
    if (mask) {
        SDL_SetColorKey(mask, SDL_SRCCOLORKEY | SDL_RLEACCEL, SDL_MapRGB(mask->format, 255, 0, 255));
    }
    dropLeftoverPress();

    SDL_Surface* const pictures[4] = {black, sdlLogo, studioLogo, title};
    int phase = 1;
    int w = kScreenWidth;
    int h = kScreenHeight;
    // Any button skips the logos, SELECT quits; the volume buttons skip them too.
    auto skip = [](int pressed) { gamestate = pressed == button::select ? quit : titleScreen; };
    auto draw = [&] { drawWipeFrame(pictures[phase - 1], pictures[phase], mask, w, h); };
    // Presses made during a pause wait in the queue for the next frame.
    auto next = [&] {
        w -= 20;
        if (h > 0) {
            h -= 15;
            return;
        }
        if (++phase > 3) {
            gamestate = titleScreen;
            return;
        }
        platformDelay(2000);
        w = kScreenWidth;
        h = 120;
    };
    ScreenFrames frames(skip, draw, next);
    frames.volumeButtons = false;
    frames.onTouch = [&](const PictureTouch& t) {
        if (isTap(t)) skip(button::a);  // a tap skips as A does
    };
    runFrames(intro, frames);

    SDL_FreeSurface(black);
    SDL_FreeSurface(sdlLogo);
    SDL_FreeSurface(studioLogo);
    SDL_FreeSurface(title);
    SDL_FreeSurface(mask);
    dropLeftoverPress();
}
