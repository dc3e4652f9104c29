// Shared helpers of the front-end screen tests: fresh globals, real music to
// keep playing, and looking at what was drawn.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"
#include "shell/assets.h"
#include "shell/globals.h"

// Every test starts from the settings a fresh run has.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        soundOn = true;
        musicOn = true;
        volume = 128;
        currentLevel = 0;
    }
    void TearDown() override {
        if (music) {
            Mix_HaltMusic();
            Mix_FreeMusic(music);
        }
    }

    // Starts a second of silence looping for ever, a stand-in for any track,
    // so Mix_PlayingMusic reports music whatever the game's data holds. Needs
    // the harness's audio device open.
    void startSomeMusic(const ScratchDir& dir) {
        const int samples = 11025;
        std::string wav = "RIFF";
        auto put32 = [&wav](Uint32 v) { for (int i = 0; i < 4; ++i) wav += char(v >> (8 * i)); };
        auto put16 = [&wav](Uint16 v) { for (int i = 0; i < 2; ++i) wav += char(v >> (8 * i)); };
        put32(36 + samples * 2);
        wav += "WAVEfmt ";
        put32(16);
        put16(1);  // PCM
        put16(1);  // mono
        put32(11025);
        put32(11025 * 2);
        put16(2);
        put16(16);
        wav += "data";
        put32(samples * 2);
        wav += std::string(samples * 2, '\0');
        dir.write("some.wav", wav);
        music = Mix_LoadMUS((dir.path() + "/some.wav").c_str());
        ASSERT_NE(music, nullptr) << Mix_GetError();
        ASSERT_EQ(Mix_PlayMusic(music, -1), 0) << Mix_GetError();
        ASSERT_EQ(Mix_PlayingMusic(), 1);
    }

    Mix_Music* music = nullptr;
};

// A plain picture of one colour, saved as "<dir>/graphics/<name>.png"; the
// loader knows it by its contents (a BMP), not by its name.
inline void writePicture(const ScratchDir& dir, const char* name, int w, int h, Uint8 r, Uint8 g,
                         Uint8 b) {
    std::filesystem::create_directories(dir.path() + "/graphics");
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0xFF00, 0xFF, 0);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    std::string path = dir.path() + "/graphics/" + name + ".png";
    EXPECT_EQ(SDL_SaveBMP(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

// The effects of an audio log, without the music tracks.
inline std::vector<std::string> soundsIn(const std::vector<std::string>& audio) {
    std::vector<std::string> sounds;
    for (const std::string& e : audio)
        if (e.rfind("sound:", 0) == 0) sounds.push_back(e);
    return sounds;
}

inline int countOf(const std::vector<std::string>& events, const std::string& event) {
    return int(std::count(events.begin(), events.end(), event));
}

// The raw pixels of rows y0..y1 of `surface`.
inline std::vector<Uint16> rows(SDL_Surface* surface, int y0, int y1) {
    std::vector<Uint16> out;
    SDL_LockSurface(surface);
    for (int y = y0; y <= y1; ++y) {
        const Uint16* row = reinterpret_cast<const Uint16*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        out.insert(out.end(), row, row + surface->w);
    }
    SDL_UnlockSurface(surface);
    return out;
}
