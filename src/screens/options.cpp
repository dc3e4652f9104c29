// The options screen: sound effects and music on or off, and the volume,
// stepped with Left and Right on its line or with the volume buttons.
#include "screens/options.h"

#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "rules/text.h"
#include "screens/front_end.h"
#include "screens/text_box.h"
#include "shell/assets.h"
#include "shell/prompts.h"
#include "shell/drawing.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/grid_cursor.h"
#include "shell/settings.h"

void formatVolumeLine(int volume, char* out, size_t size) {
    snprintf(out, size, tr("VOLUME: %d%%"), volume * 100 / 128);
}

namespace {

// The cursor beside the sound line (row 0), the music line (row 1), the
// volume line (row 2) or, on a device that buzzes, the vibration line (row 3).
constexpr int kCursorX = 100;
constexpr int kLineY[4] = {42, 62, 82, 102};
constexpr int kVolumeRow = 2;
constexpr int kVibrationRow = 3;
constexpr int kPromptY = 110;  // below the last line

// The vibration line is shown only where the device can buzz.
int rowCount() { return platformCanVibrate() ? 4 : 3; }

// The part of the screen a tap on a line hits: its cursor and its text.
TapBox lineBox(int row) { return {kCursorX - 5, kLineY[row] - 4, 135, kLineY[1] - kLineY[0]}; }

void switchSetting(int row) {
    if (row == 0) {
        soundOn = !soundOn;
    } else if (row == kVibrationRow) {
        platformSetVibrationOn(!platformVibrationOn());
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

// Left and Right on the volume line step it as the volume buttons do, with
// the menu sound at the new volume.
bool changeVolume(int pressed, int row) {
    if (row != kVolumeRow || (pressed != button::left && pressed != button::right)) return false;
    const int before = volume;
    if (pressed == button::left)
        volumeDown();
    else
        volumeUp();
    if (volume != before) playSound(sound::menu);
    return true;
}

void handleButton(int pressed, GridCursor& cursor) {
    if (changeVolume(pressed, cursor.getRow()) || cursor.move(pressed)) return;
    if (isChooseButton(pressed)) {
        if (cursor.getRow() != kVolumeRow) switchSetting(cursor.getRow());
    } else if (isBackButton(pressed)) {
        gamestate = titleScreen;
    }
}

// A tap on the sound or music line switches it as A does there; on the
// volume line, its left half steps it down as Left does, its right half up;
// off the lines, back to the title as B.
void handleTouch(const PictureTouch& t, GridCursor& cursor) {
    if (!isTap(t)) return;
    for (int row = 0; row < rowCount(); ++row) {
        const TapBox box = lineBox(row);
        if (!box.holds(t)) continue;
        cursor.place(0, row);
        if (row == kVolumeRow)
            changeVolume(t.x < box.x + box.w / 2 ? button::left : button::right, row);
        else
            handleButton(button::a, cursor);
        return;
    }
    handleButton(button::b, cursor);
}

void drawSettings() {
    const SDL_Color black = {0, 0, 0, 0};
    const int x = screen->w / 2 - 35;
    if (font) TTF_SetFontStyle(font, TTF_STYLE_UNDERLINE);
    const char* title = tr("OPTIONS");
    drawTextBox(screen, font, title, int(strlen(title)), screen->w / 2 - 25, 20, 0, black);
    if (font) TTF_SetFontStyle(font, TTF_STYLE_NORMAL);

    const char* soundLine = soundOn ? tr("SOUND: ON") : tr("SOUND: OFF");
    const char* musicLine = musicOn ? tr("MUSIC: ON") : tr("MUSIC: OFF");
    char volumeLine[32];
    formatVolumeLine(volume, volumeLine, sizeof volumeLine);
    drawTextBox(screen, font, soundLine, int(strlen(soundLine)), x, lineBox(0).y + 2, 0, black);
    drawTextBox(screen, font, musicLine, int(strlen(musicLine)), x, lineBox(1).y + 2, 0, black);
    drawTextBox(screen, font, volumeLine, int(strlen(volumeLine)), x, lineBox(kVolumeRow).y + 2, 0, black);
    int promptY = kPromptY;
    if (platformCanVibrate()) {
        const char* vibrationLine = platformVibrationOn() ? tr("VIBRATION: ON") : tr("VIBRATION: OFF");
        drawTextBox(screen, font, vibrationLine, int(strlen(vibrationLine)), x,
                    lineBox(kVibrationRow).y + 2, 0, black);
        promptY += kLineY[kVibrationRow] - kLineY[kVolumeRow];
    }
    const std::string how = volumePrompt(platformLastInput());
    drawTextCentred(screen, font, how.c_str(), promptY, SDL_Color{110, 80, 50, 0});
}

}  // namespace

void optionsScreen() {
    GridCursor cursor("./graphics/optionsselect.png", SDL_SRCCOLORKEY | SDL_RLEACCEL, 1,
                      rowCount());
    SDL_Surface* background = loadPicture("./graphics/paper.png");
    dropLeftoverPress();

    ScreenFrames frames{[&](int pressed) { handleButton(pressed, cursor); },
                        [&] {
                            blitAt(background, 0, 0, screen);
                            drawSettings();
                            cursor.draw(kCursorX, kLineY[cursor.getRow()]);
                        }};
    frames.onTouch = [&](const PictureTouch& t) { handleTouch(t, cursor); };
    runFrames(options, frames);
    SDL_FreeSurface(background);
    saveSettings();
}
