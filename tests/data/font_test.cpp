// The built font.ttf as the game opens it: layouts fit, every character draws, edges sit on pixels.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/drawing.h"

namespace {

class FontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        font = TTF_OpenFont("font.ttf", 25);
        ASSERT_NE(font, nullptr) << "font.ttf: " << TTF_GetError();
    }
    static void TearDownTestSuite() {
        if (font) TTF_CloseFont(font);
        font = nullptr;
        TTF_Quit();
    }
    void SetUp() override {
        ASSERT_NE(font, nullptr);
        TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    }

    static int width(const std::string& text) {
        int w = 0, h = 0;
        EXPECT_EQ(TTF_SizeText(font, text.c_str(), &w, &h), 0) << text;
        return w;
    }

    // Solid rendering as '#' (ink) and '.' rows, one string per surface row.
    static std::vector<std::string> render(const std::string& latin1) {
        SDL_Color white = {255, 255, 255, 0};
        return rows(TTF_RenderText_Solid(font, latin1.c_str(), white));
    }
    static std::vector<std::string> renderUtf8(const std::string& utf8) {
        SDL_Color white = {255, 255, 255, 0};
        return rows(TTF_RenderUTF8_Solid(font, utf8.c_str(), white));
    }
    // An 8-bit surface's rows, freed here.
    static std::vector<std::string> rows(SDL_Surface* s) {
        std::vector<std::string> rows;
        if (!s) return rows;
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y) {
            const Uint8* line = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            std::string row;
            for (int x = 0; x < s->w; ++x) row += line[x] ? '#' : '.';
            rows.push_back(row);
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
        return rows;
    }

    static TTF_Font* font;
};

TTF_Font* FontTest::font = nullptr;

// The lines are stacked at the line skip: the text box pitch (credits: ten
// lines from y 40 on a 240-pixel screen) and no overlap between lines.
TEST_F(FontTest, LineSkipFitsTheTextBoxes) {
    int skip = TTF_FontLineSkip(font);
    EXPECT_LE(skip, 20);
    EXPECT_LE(40 + 10 * skip, 240);
    EXPECT_GE(skip, TTF_FontAscent(font) - TTF_FontDescent(font));
}

// Widths the screens were laid out for. The widest plausible line is an
// all-capital one full of M and W (36 M alone would be 288 and is no real
// text); the other long lines are ordinary mixed English at the 36
// characters of the longest game text.
TEST_F(FontTest, LayoutsFit) {
    struct Case {
        const char* text;
        int maxWidth;
        const char* where;
    };
    const Case cases[] = {
        {"Room 36", 50, "room select label, selector 52 px to its right"},
        {"Room Number: 36", 175 - 30, "play screen room line from x 30, left of x 175"},
        {"MAXIMUM WOW: MOVE WARM MAMMOTH WHEEL", 285, "widest plausible line, credits at x 30"},
        {"Many thanks to my mum, who drew most", 285, "credits line"},
        {"It looks simple, but there are 16146", 285, "story line with digits"},
        {"Congratulations, you made it! (Wow.)", 285, "story line with punctuation"},
    };
    for (const Case& c : cases) {
        EXPECT_LE(width(c.text), c.maxWidth) << '"' << c.text << "\": " << c.where;
    }
}

// Typical English must average well under 285 / 36 pixels a character.
TEST_F(FontTest, TypicalEnglishAdvanceKeepsLinesShort) {
    const std::string text =
        "The quick brown fox jumps over the lazy dog. When you've mastered "
        "level one, we'll add another block. Hang in there! Show me how far "
        "you can go, dude: there are twelve different shapes to work with.";
    double perChar = static_cast<double>(width(text)) / text.size();
    EXPECT_LT(perChar * 36, 285.0) << "average advance " << perChar;
}

// Every character the game can pass (printable ASCII and the Latin-1 upper
// half) has its own glyph and renders with ink, blanks excepted. The soft
// hyphen shows only where a line breaks at it, which the game's text boxes
// never do: mid-line SDL_ttf leaves it out, so a word with one reads as the
// word without.
TEST_F(FontTest, EveryLatin1CharacterRenders) {
    constexpr int kSoftHyphen = 0xAD;
    for (int c = 32; c < 256; ++c) {
        if (c > 126 && c < 160) continue;
        SCOPED_TRACE("character " + std::to_string(c));
        EXPECT_TRUE(TTF_GlyphIsProvided(font, static_cast<Uint16>(c)));
        if (c == kSoftHyphen) {
            EXPECT_EQ(render("ho\xADme"), render("home"));
            continue;
        }
        std::vector<std::string> rows = render(std::string(1, static_cast<char>(c)));
        ASSERT_FALSE(rows.empty()) << TTF_GetError();
        EXPECT_GT(rows[0].size(), 0u);
        bool ink = false;
        for (const std::string& row : rows) ink |= row.find('#') != std::string::npos;
        EXPECT_EQ(ink, c != ' ' && c != 0xA0);
    }
}

static std::string utf8(int c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

static bool hasInk(const std::vector<std::string>& rows) {
    for (const std::string& row : rows)
        if (row.find('#') != std::string::npos) return true;
    return false;
}

// Latin Extended-A (Polish, Turkish, Czech...) and Cyrillic (Russian and its
// neighbours): every character has its own glyph and draws with ink as UTF-8.
TEST_F(FontTest, EveryLatinExtendedAAndCyrillicCharacterRenders) {
    struct Block {
        int first, last;
    };
    for (const Block& b : {Block{0x100, 0x17F}, Block{0x400, 0x45F}}) {
        for (int c = b.first; c <= b.last; ++c) {
            SCOPED_TRACE("character U+" + std::to_string(c));
            EXPECT_TRUE(TTF_GlyphIsProvided(font, static_cast<Uint16>(c)));
            EXPECT_TRUE(hasInk(renderUtf8(utf8(c))));
        }
    }
}

// The game's line drawing takes UTF-8: a Russian word comes out as its
// letters, as wide as SDL_ttf measures it, and English as before.
TEST_F(FontTest, TextLinesAreDrawnAsUtf8) {
    struct Case {
        const char* text;
    };
    for (const Case& c : {Case{"Room 36"}, Case{"ÐµÑÑ ZażÃ³ÅÄ"}}) {
        SCOPED_TRACE(c.text);
        int w = 0;
        ASSERT_EQ(TTF_SizeUTF8(font, c.text, &w, nullptr), 0);
        SDL_Surface* dst = SDL_CreateRGBSurface(0, 320, 20, 16, 0xF800, 0x07E0, 0x001F, 0);
        ASSERT_NE(dst, nullptr);
        SDL_FillRect(dst, nullptr, 0);
        drawTextLine(dst, font, c.text, 0, 0, SDL_Color{255, 255, 255, 0});
        int right = -1;
        SDL_LockSurface(dst);
        for (int y = 0; y < dst->h; ++y) {
            const Uint16* row = reinterpret_cast<const Uint16*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
            for (int x = 0; x < dst->w; ++x)
                if (row[x]) right = std::max(right, x);
        }
        SDL_UnlockSurface(dst);
        SDL_FreeSurface(dst);
        // The last letter's ink ends within its advance: one blank column after it.
        EXPECT_EQ(right, w - 2);
    }
    EXPECT_EQ(renderUtf8("Room 36"), render("Room 36"));
}

// At 25 points one drawn pixel is one screen pixel: these glyphs come out
// exactly as drawn (capital, descender, built accent) at the expected rows,
// in a box of the font's height.
TEST_F(FontTest, GlyphsLandOnThePixelGrid) {
    struct Case {
        const char* latin1;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"R", {"......", "......", "......", "####..", "#...#.", "#...#.", "#...#.", "####..",
               "#.#...", "#..#..", "#...#.", "#...#.", "......", "......", "......"}},
        {"g", {"......", "......", "......", "......", "......", "......", ".####.", "#...#.",
               "#...#.", "#...#.", "#...#.", ".####.", "....#.", "....#.", ".###.."}},
        {"\xE9", {"......", "......", "......", "...#..", "..#...", "......", ".###..", "#...#.",
                  "#####.", "#.....", "#.....", ".####.", "......", "......", "......"}},
        {"\xC4", {"......", ".#.#..", "......", ".###..", "#...#.", "#...#.", "#...#.", "#####.",
                  "#...#.", "#...#.", "#...#.", "#...#.", "......", "......", "......"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.rows.size()), TTF_FontHeight(font));
        EXPECT_EQ(render(c.latin1), c.rows) << "glyph " << static_cast<int>(Uint8(c.latin1[0]));
    }
}

// Underlined text (the OPTIONS and CREDITS headings) gains one full-width
// line below the baseline, with a clear row between it and the letters.
TEST_F(FontTest, UnderlineIsOneCleanRowBelowTheBaseline) {
    std::vector<std::string> plain = render("OPTIONS");
    TTF_SetFontStyle(font, TTF_STYLE_UNDERLINE);
    std::vector<std::string> underlined = render("OPTIONS");
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    ASSERT_FALSE(plain.empty());
    ASSERT_EQ(plain.size(), underlined.size());

    const int baseline = TTF_FontAscent(font) - 1;  // lowest row of a capital
    ASSERT_NE(plain[baseline].find('#'), std::string::npos);
    std::vector<int> changed;
    for (size_t y = 0; y < plain.size(); ++y) {
        if (plain[y] != underlined[y]) changed.push_back(static_cast<int>(y));
    }
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(underlined[changed[0]], std::string(plain[0].size(), '#'));
    EXPECT_EQ(changed[0], baseline + 2);
    EXPECT_EQ(underlined[baseline + 1].find('#'), std::string::npos);
}

}  // namespace
