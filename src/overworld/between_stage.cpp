// The walk from the room just played to the next: bridge, fairy's gift,
// the password uncovered by the spaceship, and the two buildings.
#include <cstdio>

#include "overworld/actors.h"
#include "platform/platform.h"
#include "overworld/fairy.h"
#include "overworld/gifts.h"
#include "overworld/walk_finger.h"
#include "overworld/walks.h"
#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/passwords.h"
#include "shell/prompts.h"

void drawWalkPrompt(const Player& player, WalkPlace place, int room) {
    if (player.state != Player::standing && player.state != Player::walking) return;
    drawPrompt(walkPrompt(platformLastInput(), place, room).c_str(), bottomPromptY());
}

int giftBlock(int room) {
    switch (room) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    case 5: return 5;
    case 6: return 6;
    case 8: return 7;
    case 9: return 8;
    case 11: return 9;
    case 35: return 10;
    default: return 0;
    }
}

namespace {

const int bridgeX = 111;
const int bridgeY = 188;
const int bridgeGrowth = 5;      // columns a frame
const int bridgeTriggerX = 92;   // the bridge starts once the character is past this
const int fairyTouchX = 171;     // the character's right edge beyond this touches the fairy
const int rightDoorX = 265;      // in front of the right building beyond this
const int leftDoorX = 31;        // in front of the left building up to this

void handleButton(int b, Player& player) {
    if (isChooseButton(b)) {
        if (player.state == Player::entering || player.state == Player::entered) return;
        if (player.getX() > rightDoorX) {
            currentLevel += 1;
            player.state = Player::entering;
        } else if (player.getX() <= leftDoorX) {
            player.state = Player::entering;  // the same room again
        }
    } else if (b == button::select) {
        gamestate = titleScreen;
    }
}

// Where the character stands, for the prompt.
WalkPlace placeOf(const Player& player) {
    if (player.getX() > rightDoorX) return WalkPlace::right;
    if (player.getX() <= leftDoorX) return WalkPlace::left;
    return WalkPlace::between;
}

// The bridge across the gap: started once the character is past the trigger,
// then grown from its left end a few columns a frame until whole.
struct Bridge {
    int width = 0;  // columns grown
    int shown = 0;  // columns drawn this frame
    bool building = false;
    bool done = false;

    void step(int playerX) {
        if (building) {
            shown = width;
            width += bridgeGrowth;
            if (width >= (images.bridge ? images.bridge->w : 0)) {
                done = true;
                building = false;
            }
        } else if (!done && playerX > bridgeTriggerX) {
            playSound(sound::bridge);
            building = true;
        }
    }

    void draw() const {
        SDL_Surface* picture = images.bridge;
        if (done)
            blitAt(picture, bridgeX, bridgeY, screen);
        else if (building && picture && shown > 0)
            blitPart(picture, 0, 0, shown, picture->h, bridgeX, bridgeY, screen);
    }
};

}  // namespace

void betweenStageScreen() {
    StageBlock stageBlock;  // declared first so it is destroyed last
    Player player(30, 167, 30, 268);
    Sky sky;
    Spaceship spaceship;
    Fairy fairy(172, 160, 3);
    bool& fairyGone = fairy.hidden;
    SDL_Surface* background = loadPicture("./graphics/betweenstage.png");

    playMusic(music::stage);

    int gift = giftBlock(currentLevel);
    if (gift) {
        stageBlock.load(gift);
        fairyGone = false;
    } else {
        fairyGone = true;
    }

    // A room outside the table shows no password rather than reading past it.
    bool hasPassword = currentLevel >= 0 && currentLevel < kPasswordCount;
    SDL_Surface* passwordText =
        hasPassword ? renderText(passwordLabel(passwords[currentLevel]).c_str(), SDL_Color{25, 50, 50, 0}) : nullptr;
    int passwordX = passwordText ? 160 - passwordText->w / 2 : 0;
    char number[16];
    snprintf(number, sizeof number, "%02d", currentLevel + 1);
    SDL_Surface* nextNumberText = renderText(number, SDL_Color{0, 0, 0, 0});
    snprintf(number, sizeof number, "%02d", currentLevel);
    SDL_Surface* currentNumberText = renderText(number, SDL_Color{0, 0, 0, 0});

    Bridge bridge;
    WalkFinger finger;
    bool giftFalling = false;  // this frame
    dropLeftoverPress();

    // The frame's rules: the bridge, the character, the fairy's touch, the
    // gift reaching the character (who may walk on then) and the ship.
    auto step = [&] {
        bridge.step(player.getX());
        finger.walk(player);
        // A building tapped is entered once the character stands before it.
        if (finger.goal() != WalkFinger::none &&
            placeOf(player) == (finger.goal() == WalkFinger::rightBuilding ? WalkPlace::right : WalkPlace::left)) {
            finger.reached();
            handleButton(button::a, player);
        }
        if (gift && !fairyGone && player.getX() + player.getWidth() > fairyTouchX) {
            playSound(sound::elf);
            printf("Sound Played\n");
            player.state = Player::receiving;
        }
        giftFalling = player.state == Player::receiving;
        if (giftFalling && stageBlock.nextFallReaches(player.getY())) player.state = Player::standing;
        spaceship.move();
    };
    auto draw = [&] {
        blitAt(background, 0, 0, screen);
        sky.moveAndDraw();
        bridge.draw();
        player.draw();
        if (gift) fairy.draw();
        if (giftFalling) stageBlock.draw();
        if (passwordText && spaceship.getX() > passwordX) blitAt(passwordText, passwordX, 25, screen);
        spaceship.draw();

        blitAt(currentNumberText, 31, 102, screen);
        blitAt(nextNumberText, 270, 102, screen);
        const WalkPlace place = placeOf(player);
        drawWalkPrompt(player, place, place == WalkPlace::right ? currentLevel + 1 : currentLevel);
    };
    // Once the frame shows them, the fairy who handed the gift over is gone
    // and the gift falls a step.
    auto afterFlip = [&] {
        if (giftFalling) {
            fairyGone = true;
            stageBlock.fall();
        }
        if (player.state == Player::entered) gamestate = game;
    };
    ScreenFrames frames{[&](int pressed) { handleButton(pressed, player); },
                        [&] {
                            step();
                            draw();
                        },
                        afterFlip};
    frames.onTouch = [&](const PictureTouch& t) { finger.touch(t, player, true); };
    runFrames(betweenStage, frames);

    Mix_HaltMusic();
    SDL_FreeSurface(currentNumberText);
    SDL_FreeSurface(nextNumberText);
    SDL_FreeSurface(passwordText);
    SDL_FreeSurface(background);
    printf("Next Stage level 1 - 35 Ended\n");
}
