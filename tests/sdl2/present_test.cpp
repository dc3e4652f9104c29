// The SDL2 back end shows the 320x240 screen on any window or panel scaled
// by the largest whole factor that fits, centred, the rest black: checked
// pixel for pixel on what it presents, at the panel sizes of today's
// handhelds.
#include <gtest/gtest.h>

#include <vector>

#include "harness.h"
#include "platform/platform.h"
#include "platform/whole_scale.h"
#include "shell/globals.h"

namespace {

// The game's one window.
SDL_Window* gameWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

// A picture in which every pixel differs from its neighbours, so a shift or
// a wrong factor shows.
void drawPattern(SDL_Surface* s) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        Uint16* row = reinterpret_cast<Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            row[x] = static_cast<Uint16>(SDL_MapRGB(s->format, (x * 7) & 0xF8, (y * 5) & 0xFC, ((x + y) * 3) & 0xF8) | 0x0821);
    }
    SDL_UnlockSurface(s);
}

// A colour at the screen's own precision: renderers widen the 16-bit
// colours to 24 bits each their own way, a step apart at most.
Uint32 rgb565(Uint32 rgb) { return ((rgb >> 8) & 0xF800) | ((rgb >> 5) & 0x07E0) | ((rgb >> 3) & 0x001F); }

TEST(Sdl2Present, WholeFactorCentredOnBlackAtEachPanelSize) {
    struct Case {
        int w, h;
        PictureRect expected;
    };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}},      {720, 720, {40, 120, 640, 480}},
        {960, 544, {160, 32, 640, 480}},   {1280, 720, {160, 0, 960, 720}},
        {480, 320, {80, 40, 320, 240}},    {1920, 1080, {320, 60, 1280, 960}},
    };
    Harness::Options options;
    options.audio = false;
    options.assets = false;
    options.font = false;
    Harness harness(options);
    SDL_Window* window = gameWindow();
    ASSERT_NE(window, nullptr);
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    ASSERT_NE(renderer, nullptr);
    drawPattern(screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const PictureRect r = wholeScale(c.w, c.h, 320, 240);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.w, c.expected.w);
        EXPECT_EQ(r.h, c.expected.h);

        SDL_SetWindowSize(window, c.w, c.h);
        platformSetPaced(false);
        platformFlip(screen);
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        ASSERT_EQ(ow, c.w);
        ASSERT_EQ(oh, c.h);
        std::vector<Uint32> shown(static_cast<size_t>(c.w) * c.h);
        ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, shown.data(), c.w * 4), 0)
            << SDL_GetError();
        int wrong = 0;
        const int scale = r.w / 320;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                Uint32 want = 0;
                if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) {
                    const Uint16 p = reinterpret_cast<const Uint16*>(
                        static_cast<const Uint8*>(screen->pixels) + (y - r.y) / scale * screen->pitch)[(x - r.x) / scale];
                    Uint8 red, green, blue;
                    SDL_GetRGB(p, screen->format, &red, &green, &blue);
                    want = (Uint32(red) << 16) | (Uint32(green) << 8) | blue;
                }
                if (rgb565(shown[static_cast<size_t>(y) * c.w + x]) != rgb565(want) && wrong++ == 0)
                    ADD_FAILURE() << "first wrong pixel at (" << x << "," << y << "): " << std::hex << shown[static_cast<size_t>(y) * c.w + x] << " for " << want;
            }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
