// The program's life: start-up, the screen loop over `gamestate`, shutdown
// and the hand-back to the console's menu.
#include "shell/game_loop.h"

#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>

#include "overworld/walks.h"
#include "puzzle/puzzle_screens.h"
#include "screens/front_end.h"
#include "shell/assets.h"
#include "shell/globals.h"
#include "shell/settings.h"

namespace {

// Closing the window quits as SELECT on the title screen does.
void quitFromWindow() { gamestate = quit; }

// Every value is named and none is left to a default, so the compiler's
// switch warning points at a screen missing here.
void runScreen(GameState state) {
    switch (state) {
    case titleScreen: titleMenuScreen(); return;
    case oldMan: oldManScreen(); return;
    case passwordEntry: passwordEntryScreen(); return;
    case options: optionsScreen(); return;
    case credits: creditsScreen(); return;
    case intro: introScreen(); return;
    case quit: return;
    case game:
        std::printf("Starting Game()\n");
        Game();
        return;
    case stageClear: stageClearScreen(); return;
    case betweenStage:
        if (currentLevel != 0)
            betweenStageScreen();
        else
            betweenStageLevel1Screen();
        std::printf("Return from Next stage Level 1 - 35\n");
        return;
    case stageSelect: stageSelectScreen(); return;
    }
    // A value no screen owns would turn the loop for ever: show the title.
    gamestate = titleScreen;
}

void (*screenObserver)(int) = nullptr;

void screenLoop() {
    while (gamestate != quit) {
        if (screenObserver) screenObserver(gamestate);
        std::printf("Start Main Switch\n");
        runScreen(gamestate);
        std::printf("Main Switch ended\n");
    }
}

// Returns `status` only when the console menu cannot be started.
int handBack(int status = 0) {
    std::fflush(stdout);
    platformHandBack();
    return status;
}

}  // namespace

void setScreenObserver(void (*observer)(int)) { screenObserver = observer; }

int runGame() {
    if (platformInit(SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0) {
        std::printf("Couldn't initialise SDL!\n");
        return handBack();
    }
    std::printf("SDL Succesfully initialized\n");

    screen = platformSetVideoMode(320, 240, 16, 0);
    if (!screen) {
        std::printf("Failed to Set Videomode %dx%dx32\n", 320, 240);
        SDL_Quit();
        return handBack();
    }
    std::printf("Succesfully Set %dx%dx32\n", 320, 240);
    SDL_ShowCursor(SDL_DISABLE);

    joystick = padOpen(0);
    if (!joystick) {
        std::printf("Failed to open joystick(0)!\n");
        SDL_Quit();
        return handBack();
    }
    platformSetCloseHandler(quitFromWindow);

    audioAvailable = platformOpenAudio(11025, AUDIO_S16LSB, 2, 64) >= 0;
    if (!audioAvailable) {
        std::printf("Failed to initialise sound!\n");
        std::fprintf(stderr, "pentavale: no sound device could be opened (%s); the game runs without sound\n",
                     Mix_GetError());
    } else {
        std::printf("Audio Succesfully initialised!\n");
    }

    // Without a device the mixer can load no effect and no track.
    if (audioAvailable) {
        loadSounds();
        loadMusic();
    }
    loadSettings();
    loadImages();

    bool fontOpen = false;
    int status = 0;  // the game cannot run without its font
    if (TTF_Init() != 0) {
        std::printf("Failed to initialize TTF\n");
        std::fprintf(stderr, "pentavale: cannot start the font renderer: %s\n", TTF_GetError());
        status = 1;
    } else {
        std::printf("Succesfully initialized TTF\n");
        font = TTF_OpenFont("font.ttf", 25);
        if (!font) {
            std::printf("Failed to Load font\n");
            std::fprintf(stderr, "pentavale: cannot load the font font.ttf: %s\n", TTF_GetError());
            TTF_Quit();
            status = 1;
        } else {
            std::printf("Succesfully Loaded font\n");
            TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
            fontOpen = true;
            screenLoop();
        }
    }

    if (fontOpen) {
        TTF_CloseFont(font);
        font = nullptr;
        TTF_Quit();
    }
    SDL_FreeSurface(screen);
    screen = nullptr;
    Mix_CloseAudio();
    freeSounds();
    freeMusic();
    freeImages();
    saveSettings();
    if (padOpened(0)) padClose(joystick);
    SDL_Quit();
    return handBack(status);
}
