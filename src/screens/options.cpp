// The options screen: sound effects and music on or off, the volume,
// stepped with Left and Right on its line or with the volume buttons, and
// the language, which A and Right step to the next and Left back.
#include "screens/options.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "screens/front_end.h"
#include "screens/text_box.h"
#include "shell/assets.h"
#include "shell/prompts.h"
#include "shell/drawing.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/grid_cursor.h"
#include "shell/language.h"
#include "shell/settings.h"
#include "rules/text.h"

void formatVolumeLine(int volume, char* out, size_t size) {
    snprintf(out, size, tr("VOLUME: %d%%"), volume * 100 / 128);
}

namespace {

// The cursor beside the sound line (row 0), the music line (row 1), the
// volume line (row 2), on a device that buzzes the vibration line (row 3),
// and the language line, the last.
constexpr int kCursorX = 100;
constexpr int kLineY[5] = {42, 62, 82, 102, 122};
constexpr int kVolumeRow = 2;
constexpr int kVibrationRow = 3;
constexpr int kPromptY = 110;  // below the volume line

// The vibration line is shown only where the device can buzz.
int languageRow() { return platformCanVibrate() ? 4 : 3; }
int rowCount() { return languageRow() + 1; }

// The next language of the game's list (`step` 1) or the one before (-1).
void stepLanguage(int step) {
    const std::vector<std::string> languages = gameLanguages();
    const auto at = std::find(languages.begin(), languages.end(), currentLanguage());
    const int n = int(languages.size());
    const int now = at == languages.end() ? 0 : int(at - languages.begin());
    switchLanguage(languages[size_t((now + step + n) % n)]);
    playSound(sound::select);
}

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
// the menu sound at the new volume; on the language line, the language.
bool changeVolume(int pressed, int row) {
    if (row == languageRow() && (pressed == button::left || pressed == button::right)) {
        stepLanguage(pressed == button::left ? -1 : 1);
        return true;
    }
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
        if (cursor.getRow() == languageRow())
            stepLanguage(1);
        else if (cursor.getRow() != kVolumeRow)
            switchSetting(cursor.getRow());
    } else if (isBackButton(pressed)) {
        gamestate = titleScreen;
    }
}

// A tap on the sound or music line switches it as A does there; on the
// volume and language lines, the left half steps back as Left does, the
// right half on; off the lines, back to the title as B.
void handleTouch(const PictureTouch& t, GridCursor& cursor) {
    if (!isTap(t)) return;
    for (int row = 0; row < rowCount(); ++row) {
        const TapBox box = lineBox(row);
        if (!box.holds(t)) continue;
        cursor.place(0, row);
        if (row == kVolumeRow || row == languageRow())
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
    // The heading's middle stays where English has it (a little left of the screen's).
    const char* english = N_("OPTIONS");
    const char* title = tr(english);
    drawTextBox(screen, font, title, int(strlen(title)), keptCentreX(font, english, title, screen->w / 2 - 25), 20,
                0, black);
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
    const std::string language = textf(tr("LANGUAGE: %s"), languageName(currentLanguage()).c_str());
    drawTextBox(screen, font, language.c_str(), int(language.size()), x, lineBox(languageRow()).y + 2, 0, black);
    promptY += kLineY[1] - kLineY[0];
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
