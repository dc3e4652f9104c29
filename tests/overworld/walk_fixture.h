// A scratch game folder with plain, solid-colour stand-ins for the walks'
// pictures, so a test can find the character, fairy, gift and bridge on screen.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "harness.h"
#include "shell/assets.h"
#include "shell/globals.h"

namespace walk {

const SDL_Color kWhite = {255, 255, 255, 0};
const SDL_Color kBlue = {0, 0, 255, 0};    // the character
const SDL_Color kGreen = {0, 255, 0, 0};   // the fairy
const SDL_Color kRed = {255, 0, 0, 0};     // the gift pictures
const SDL_Color kYellow = {255, 255, 0, 0};  // the bridge
const int kBridgeWidth = 98;
const int kBlockHeight = 20;
const int kCharacterRow = 177;  // a row through the character at any climb height
const int kBridgeRow = 200;     // a row through the bridge below the character

// Gift picture n is 31 + n pixels wide: picture 10 is 41 wide.
inline int giftWidth(int n) { return 31 + n; }

// Saved as BMP under a .png name: the picture loader goes by content.
inline void savePicture(const std::string& path, int w, int h, SDL_Color c) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, c.r, c.g, c.b));
    SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
}

inline bool same(SDL_Color a, SDL_Color b) {
    // Compare as the 16-bit screen stores them.
    auto q = [](SDL_Color c) { return ((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3); };
    return q(a) == q(b);
}

class WalkTest : public ::testing::Test {
protected:
    WalkTest() : dir({"graphics"}) {
        mkdir("graphics", 0755);
        savePicture("graphics/betweenstage.png", 320, 240, kWhite);
        savePicture("graphics/betweenstagelevel1.png", 320, 240, kWhite);
        savePicture("graphics/kel-player.png", 23 * 19, 28, kBlue);
        savePicture("graphics/kel-fairy.png", 36, 22, kGreen);
        savePicture("graphics/bridge.png", kBridgeWidth, 20, kYellow);
        for (int n = 1; n <= 10; ++n)
            savePicture("graphics/stageblock" + std::to_string(n) + ".png", giftWidth(n), kBlockHeight, kRed);
        h = std::make_unique<Harness>();
        currentLevel = 0;
        volume = 128;
        musicOn = true;
        soundOn = true;
    }
    ~WalkTest() override {
        h.reset();
        currentLevel = 0;
        volume = 128;
    }

    // Left edge of the character on its row, or -1.
    int characterX() const {
        for (int x = 0; x < 320; ++x)
            if (same(h->pixel(x, kCharacterRow), kBlue)) return x;
        return -1;
    }
    // Pixels of `colour` in row y between x0 and x1 (inclusive).
    int countInRow(int y, int x0, int x1, SDL_Color colour) const {
        int n = 0;
        for (int x = x0; x <= x1; ++x) n += same(h->pixel(x, y), colour);
        return n;
    }
    // True when every lit pixel of `text`, rendered in the game's font, shows
    // on screen in `colour` with its top left at (x, y).
    bool textShown(const char* text, SDL_Color colour, int x, int y) const {
        SDL_Surface* t = TTF_RenderText_Solid(font, text, colour);
        if (!t) return false;
        bool all = true;
        int lit = 0;
        SDL_LockSurface(t);
        for (int j = 0; j < t->h; ++j)
            for (int i = 0; i < t->w; ++i)
                if (static_cast<Uint8*>(t->pixels)[j * t->pitch + i]) {
                    ++lit;
                    all = all && same(h->pixel(x + i, y + j), colour);
                }
        SDL_UnlockSurface(t);
        SDL_FreeSurface(t);
        return all && lit > 0;
    }
    int textWidth(const char* text) const {
        int w = 0, hgt = 0;
        TTF_SizeText(font, text, &w, &hgt);
        return w;
    }

    ScratchDir dir;
    std::unique_ptr<Harness> h;
};

}  // namespace walk
