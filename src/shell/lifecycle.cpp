// The game's start-up and shutdown, with their debug log lines.
#include "shell/lifecycle.h"

#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "rules/data_file.h"
#include "shell/assets.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/progress_file.h"
#include "shell/room_file.h"
#include "shell/settings.h"

namespace {

// How far start-up came, so shutdown releases exactly that.
enum class Opened { nothing, sdl, assets, font };
// The enumerators are in opening order, because shutDown compares them with >=. startUp raises
// this only after a stage has succeeded.
Opened opened = Opened::nothing;
// A copy, since the argument of startUp may be a temporary that is gone when shutDown asks what
// was loaded.
StartOptions started;

constexpr int kScreenDepth = 16;
constexpr int kAudioFrequency = 11025;
constexpr int kAudioChannels = 2;
constexpr int kAudioChunkSize = 64;
constexpr int kFontSize = 25;

// Closing the window quits as SELECT on the title screen does.
void quitFromWindow() { gamestate = quit; }

// The machine may end the game without a shutdown (a page hidden, then
// closed): what the player has is kept now.
void saveForNow() {
    saveSettings();
    keepRoomNow();
}

bool openFont() {
    if (TTF_Init() != 0) {
        std::printf("Failed to initialize TTF\n");
        std::fprintf(stderr, "pentavale: cannot start the font renderer: %s\n", TTF_GetError());
        return false;
    }
    std::printf("Succesfully initialized TTF\n");
    std::string why;
    font = checkDataFile("font.ttf", &why) == FileOpen::ok ? TTF_OpenFont("font.ttf", kFontSize) : nullptr;
    if (!font) {
        std::printf("Failed to Load font\n");
        std::fprintf(stderr, "pentavale: cannot load the font font.ttf: %s\n",
                     why.empty() ? TTF_GetError() : why.c_str());
        TTF_Quit();
        return false;
    }
    std::printf("Succesfully Loaded font\n");
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    return true;
}

}  // namespace

Started startUp(const StartOptions& options) {
    started = options;
    opened = Opened::nothing;
    // Sound starts apart, with the audio device: a machine without a working
    // sound driver still plays, silently.
    if (platformInit(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0) {
        std::printf("Couldn't initialise SDL!\n");
        std::fprintf(stderr, "pentavale: SDL cannot start: %s\n", SDL_GetError());
        return Started::failed;
    }
    opened = Opened::sdl;
    std::printf("SDL Succesfully initialized\n");

    screen = platformSetVideoMode(kScreenWidth, kScreenHeight, kScreenDepth, 0);
    if (!screen) {
        std::printf("Failed to Set Videomode %dx%dx32\n", kScreenWidth, kScreenHeight);
        std::fprintf(stderr, "pentavale: cannot open the %dx%d screen: %s\n", kScreenWidth, kScreenHeight,
                     SDL_GetError());
        return Started::failed;
    }
    std::printf("Succesfully Set %dx%dx32\n", kScreenWidth, kScreenHeight);
    SDL_ShowCursor(SDL_DISABLE);

    joystick = padOpen(0);
    if (!joystick) {
        std::printf("Failed to open joystick(0)!\n");
        std::fprintf(stderr, "pentavale: cannot open the pad: %s\n", SDL_GetError());
        return Started::failed;
    }
    platformSetCloseHandler(quitFromWindow);
    if (options.settings) platformSetSaveHandler(saveForNow);
    opened = Opened::assets;

    audioAvailable = options.audio &&
                     platformOpenAudio(kAudioFrequency, AUDIO_S16LSB, kAudioChannels, kAudioChunkSize) >= 0;
    if (options.audio && audioAvailable) {
        std::printf("Audio Succesfully initialised!\n");
    } else if (options.audio) {
        std::printf("Failed to initialise sound!\n");
        std::fprintf(stderr, "pentavale: no sound device could be opened (%s); the game runs without sound\n",
                     Mix_GetError());
    }

    // Without a device the mixer can load no effect and no track.
    if (options.assets && audioAvailable) {
        loadSounds();
        loadMusic();
    }
    if (options.settings) {
        loadSettings();
        loadLanguage();
        loadProgress();
        loadRoomInProgress();
    } else if (audioAvailable) {
        applyVolume(volume);  // the volume the caller set, on the mixer just opened
    }
    if (options.assets) loadImages();

    if (!options.font || !openFont()) return Started::noFont;
    opened = Opened::font;
    return Started::ready;
}

void shutDown() {
    if (opened == Opened::nothing) return;
    if (opened == Opened::font) {
        TTF_CloseFont(font);
        font = nullptr;
        TTF_Quit();
    }
    // Also true for `font`, so a complete start goes through both blocks.
    if (opened >= Opened::assets) {
        SDL_FreeSurface(screen);
        screen = nullptr;
        if (audioAvailable) Mix_CloseAudio();
        if (started.assets) {
            freeSounds();
            freeMusic();
            freeImages();
        }
        // Writes only when the settings were also read at start-up, which keeps a run without them
        // from overwriting the player's file.
        if (started.settings) saveSettings();
        if (padOpened(0)) padClose(joystick);
        joystick = nullptr;
    }
    screen = nullptr;
    platformQuit();
    // Makes a second call return at once instead of releasing everything twice.
    opened = Opened::nothing;
}

int handBack(int status) {
    // The log must be flushed first, as a successful hand-back does not return and buffered lines
    // could be lost.
    std::fflush(stdout);
    platformHandBack();
    return status;
}
