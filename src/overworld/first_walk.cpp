// The first walk of a new game: from the path's end to the building of room 1.
#include <cstdio>

#include "overworld/actors.h"
#include "overworld/walks.h"
#include "shell/assets.h"
#include "shell/globals.h"

namespace {

const int doorX = 265;  // in front of the building beyond this

void handleButton(int b, Player& player) {
    switch (b) {
    case button::start:
    case button::a:
    case button::y:
    case button::stickClick:
        // Once the state is entering, further presses do nothing, so one walk raises currentLevel
        // by exactly one.
        if (player.state != Player::entering && player.state != Player::entered &&
            player.getX() > doorX) {
            currentLevel += 1;
            player.state = Player::entering;
        }
        break;
    case button::select:
        // The music stops at once, but the current frame is still drawn before the loop sees the
        // new gamestate.
        Mix_HaltMusic();
        gamestate = titleScreen;
        break;
    case button::volUp:
        volumeUp();
        break;
    case button::volDown:
        volumeDown();
        break;
    default:
        break;
    }
}

}  // namespace

void betweenStageLevel1Screen() {
    Player player(225, 167, 225, 268);
    Sky sky;
    SDL_Surface* background = loadPicture("./graphics/betweenstagelevel1.png");

    if (audioAvailable && musicOn) playMusic(music::stage);

    char number[16];
    // Rendered once, ahead of the increment in handleButton, so the number on the building does
    // not change while the character enters.
    snprintf(number, sizeof number, "%02d", currentLevel + 1);
    SDL_Surface* nextNumberText = font ? TTF_RenderText_Solid(font, number, SDL_Color{0, 0, 0, 0}) : nullptr;

    SDL_Event event;
    // Takes at most one event; others still queued reach handleButton in the first pass of the
    // loop.
    platformPollEvent(&event);  // drop the press that led here

    while (gamestate == betweenStage) {
        // Empties the queue before drawing, so a state set by a press is seen by player.update in
        // the same frame. Button releases are ignored.
        while (platformPollEvent(&event))
            if (event.type == SDL_JOYBUTTONDOWN) handleButton(event.jbutton.button, player);

        blitAt(background, 0, 0, screen);
        blitAt(nextNumberText, 270, 105, screen);  // under the clouds and the character
        sky.moveAndDraw();
        player.update();
        player.draw();
        platformFlip(screen);

        // Tested after the flip, so the frame in which the character becomes entered is still
        // shown.
        if (player.state == Player::entered) gamestate = game;
    }

    Mix_HaltMusic();
    if (nextNumberText) SDL_FreeSurface(nextNumberText);
    if (background) SDL_FreeSurface(background);
}
