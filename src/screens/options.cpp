// The options screen: sound effects and music on or off, and the volume shown.
#include "screens/options.h"

#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "screens/front_end.h"
#include "screens/text_box.h"
#include "shell/assets.h"
#include "shell/globals.h"
#include "shell/settings.h"

void formatVolumeLine(int volume, char* out, size_t size) {
    snprintf(out, size, "VOLUME: %d%%", volume * 100 / 128);
}

namespace {

// The marker beside the sound or the music line.
class OptionsSelector {
public:
    OptionsSelector() : picture(loadKeyedPicture("./graphics/optionsselect.png")), item(1) {}
    ~OptionsSelector() {
        if (picture) SDL_FreeSurface(picture);
    }
    OptionsSelector(const OptionsSelector&) = delete;
    OptionsSelector& operator=(const OptionsSelector&) = delete;

    void moveUp() {
        if (item > 1) {
            --item;
            playSound(sound::menu);
        }
    }
    void moveDown() {
        if (item < 2) {
            ++item;
            playSound(sound::menu);
        }
    }
    void draw() const { blitAt(picture, 100, item == 1 ? 42 : 62, screen); }
    int getItem() const { return item; }

private:
    SDL_Surface* picture;
    int item;  // 1 sound, 2 music
};

void switchSetting(int item) {
    if (item == 1) {
        soundOn = !soundOn;
    } else {
        musicOn = !musicOn;
        if (musicOn) {
            playMusic(music::title);
        } else {
            Mix_HaltMusic();
        }
    }
    playSound(sound::select);  // silent when sound was just switched off
}

void handleButton(int pressed, OptionsSelector& selector) {
    switch (pressed) {
    case button::up: selector.moveUp(); break;
    case button::down: selector.moveDown(); break;
    case button::start:
    case button::a:
    case button::y:
    case button::stickClick: switchSetting(selector.getItem()); break;
    case button::select:
    case button::b:
    case button::x: gamestate = titleScreen; break;
    case button::volUp: volumeUp(); break;
    case button::volDown: volumeDown(); break;
    }
}

void drawSettings() {
    const SDL_Color black = {0, 0, 0, 0};
    const int x = screen->w / 2 - 35;
    if (font) TTF_SetFontStyle(font, TTF_STYLE_UNDERLINE);
    drawTextBox(screen, font, "OPTIONS", 7, screen->w / 2 - 25, 20, 0, black);
    if (font) TTF_SetFontStyle(font, TTF_STYLE_NORMAL);

    const char* soundLine = soundOn ? "SOUND: ON" : "SOUND: OFF";
    const char* musicLine = musicOn ? "MUSIC: ON" : "MUSIC: OFF";
    char volumeLine[32];
    formatVolumeLine(volume, volumeLine, sizeof volumeLine);
    drawTextBox(screen, font, soundLine, int(strlen(soundLine)), x, 40, 0, black);
    drawTextBox(screen, font, musicLine, int(strlen(musicLine)), x, 60, 0, black);
    drawTextBox(screen, font, volumeLine, int(strlen(volumeLine)), x, 80, 0, black);
}

}  // namespace

void optionsScreen() {
    OptionsSelector selector;
    SDL_Surface* background = loadPicture("./graphics/paper.png");
    SDL_Event event;
    platformPollEvent(&event);  // a press left over from the last screen

    while (gamestate == options) {
        while (platformPollEvent(&event)) {
            if (event.type == SDL_JOYBUTTONDOWN) handleButton(event.jbutton.button, selector);
        }
        blitAt(background, 0, 0, screen);
        drawSettings();
        selector.draw();
        platformFlip(screen);
    }

    if (background) SDL_FreeSurface(background);
    saveSettings();
}
