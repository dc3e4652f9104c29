// The first walk of a new game: from the path's end to the building of room
// 1, with the button that enters it.
#include <cstdio>

#include "overworld/actors.h"
#include "overworld/walks.h"
#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"

namespace {

const int doorX = 265;  // in front of the building beyond this

void handleButton(int b, Player& player) {
    if (isChooseButton(b)) {
        if (player.state != Player::entering && player.state != Player::entered &&
            player.getX() > doorX) {
            currentLevel += 1;
            player.state = Player::entering;
        }
    } else if (b == button::select) {
        Mix_HaltMusic();
        gamestate = titleScreen;
    }
}

}  // namespace

void betweenStageLevel1Screen() {
    Player player(225, 167, 225, 268);
    Sky sky;
    SDL_Surface* background = loadPicture("./graphics/betweenstagelevel1.png");

    playMusic(music::stage);

    char number[16];
    snprintf(number, sizeof number, "%02d", currentLevel + 1);
    SDL_Surface* nextNumberText = renderText(number, SDL_Color{0, 0, 0, 0});

    dropLeftoverPress();

    runFrames(betweenStage, {[&](int pressed) { handleButton(pressed, player); },
                             [&] {
                                 blitAt(background, 0, 0, screen);
                                 // Under the clouds and the character.
                                 blitAt(nextNumberText, 270, 105, screen);
                                 sky.moveAndDraw();
                                 player.update();
                                 player.draw();
                                 drawWalkPrompt(player, player.getX() > doorX ? WalkPlace::right : WalkPlace::between,
                                                currentLevel + 1);
                             },
                             [&] {
                                 if (player.state == Player::entered) gamestate = game;
                             }});

    Mix_HaltMusic();
    SDL_FreeSurface(nextNumberText);
    SDL_FreeSurface(background);
}
