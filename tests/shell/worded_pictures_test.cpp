// The worded pictures' variants: which file each language loads, and the stage clear frame swapped at once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "harness.h"
#include "shell/assets.h"
#include "shell/worded_pictures.h"

namespace {

// A w x w picture saved at `path` (IMG_Load reads it whatever its name says).
void savePicture(const std::string& path, int w) {
    SDL_Surface* s = SDL_CreateRGBSurface(0, w, w, 16, 0xF800, 0x07E0, 0x001F, 0);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(SDL_SaveBMP(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

TEST(WordedPictures, EachLanguageLoadsItsVariantWhereTheDataHoldsOne) {
    ScratchDir dir({"graphics"});  // a graphics folder of its own
    ASSERT_EQ(mkdir("graphics", 0700), 0);
    dir.write("graphics/tarvenic.png", "English");
    dir.write("graphics/tarvenic.de.png", "German");
    dir.write("graphics/tarvenic.pt_BR.png", "Brazilian");
    mkdir("graphics/tarvenic.ru.png", 0700);  // there, but no file
    struct Case {
        const char* code;
        const char* loads;
        const char* why;
    };
    const Case cases[] = {
        {"de", "./graphics/tarvenic.de.png", "a variant"},
        {"pt_BR", "./graphics/tarvenic.pt_BR.png", "a code with a region"},
        {"fr", "./graphics/tarvenic.png", "no variant: English"},
        {"ru", "./graphics/tarvenic.ru.png", "a broken variant is loaded, so it is named"},
        {"", "./graphics/tarvenic.png", "English"},
        {nullptr, "./graphics/tarvenic.png", "no language"},
        {"../de", "./graphics/tarvenic.png", "no code: English"},
        {"de/..", "./graphics/tarvenic.png", "no code: English"},
    };
    for (const Case& c : cases) {
        setPictureLanguage(c.code);
        EXPECT_EQ(wordedPicture("./graphics/tarvenic.png"), c.loads) << c.why;
    }
    setPictureLanguage("");
}

TEST(WordedPictures, TheStageClearFrameIsSwappedAtOnce) {
    ScratchDir dir({"graphics"});  // a graphics folder of its own
    ASSERT_EQ(mkdir("graphics", 0700), 0);
    savePicture("graphics/stageclearkader.png", 2);
    savePicture("graphics/stageclearkader.de.png", 3);
    images.stageClearKader = loadKeyedPicture("./graphics/stageclearkader.png");
    ASSERT_NE(images.stageClearKader, nullptr);

    setPictureLanguage("de");
    ASSERT_NE(images.stageClearKader, nullptr);
    EXPECT_EQ(images.stageClearKader->w, 3);
    EXPECT_EQ(pictureLanguage(), "de");
    Uint8 alpha = 0;
    SDL_GetSurfaceAlphaMod(images.stageClearKader, &alpha);
    EXPECT_EQ(alpha, 225);  // drawn over the board as the first one was
    setPictureLanguage("fr");  // no French frame: the English one
    ASSERT_NE(images.stageClearKader, nullptr);
    EXPECT_EQ(images.stageClearKader->w, 2);

    setPictureLanguage("");
    SDL_FreeSurface(images.stageClearKader);
    images.stageClearKader = nullptr;
}

}  // namespace
