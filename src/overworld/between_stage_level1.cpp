// The first walk of a new game: from the path's end to the building of room
// 1, with the button that enters it.
#include <cstdio>

#include "overworld/actors.h"
#include "overworld/walk_finger.h"
#include "overworld/walks.h"
#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"

namespace {

const int doorX = 265;  // in front of the building beyond this

// The entering and entered checks let only the first press at the door count; without them a
// second press during the climb would raise currentLevel again and skip a room. With the right
// limit of 268 set below, x from 266 to 268 is close enough.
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

    WalkFinger finger;
    dropLeftoverPress();

    ScreenFrames frames{[&](int pressed) { handleButton(pressed, player); },
                        [&] {
                            blitAt(background, 0, 0, screen);
                            // Under the clouds and the character.
                            blitAt(nextNumberText, 270, 105, screen);
                            sky.moveAndDraw();
                            finger.walk(player);
                            // The building tapped is entered once the character stands before it.
                            if (finger.goal() != WalkFinger::none && player.getX() > doorX) {
                                finger.reached();
                                handleButton(button::a, player);
                            }
                            player.draw();
                            drawWalkPrompt(player, player.getX() > doorX ? WalkPlace::right : WalkPlace::between,
                                           currentLevel + 1);
                        },
                        [&] {
                            if (player.state == Player::entered) gamestate = game;
                        }};
    frames.onTouch = [&](const PictureTouch& t) { finger.touch(t, player, false); };
    runFrames(betweenStage, frames);

    Mix_HaltMusic();
    SDL_FreeSurface(nextNumberText);
    SDL_FreeSurface(background);
}
