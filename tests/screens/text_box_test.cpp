// The text box: splitting at line breaks, the fixed buffer's limits, and where
// each line lands on screen compared with the same lines rendered by hand.
#include <SDL_ttf.h>

#include <string>
#include <utility>
#include <vector>

#include "screens/text_box.h"
#include "screens_fixture.h"

namespace {

std::vector<std::string> split(const std::string& text, int length) {
    TextLines lines;
    splitTextLines(text.c_str(), length, lines);
    return std::vector<std::string>(lines.line, lines.line + lines.count);
}

TEST(TextBoxSplit, TakesOnlyTheFirstLengthCharacters) {
    struct Case {
        const char* text;
        int length;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"AB\nCD", 0, {""}},
        {"AB\nCD\nEF", 4, {"AB", "C"}},      // stops mid-line; later lines not taken
        {"AB\nCD", 3, {"AB", ""}},           // the break itself is one character
        {"AB\n", 3, {"AB", ""}},             // trailing break: an empty last line
        {"AB\n\nCD", 6, {"AB", "", "CD"}},   // a double break keeps an empty line
        {"\n\n", 2, {"", "", ""}},
        {"", 0, {""}},
        {"AB", 50, {"AB"}},                  // stops at the end of the text
        {"\xD0\xB5\xD1\x91", 3, {"\xD0\xB5"}},  // "её" cut inside "ё": only "е"
        {"\xD0\xB5\xD1\x91", 4, {"\xD0\xB5\xD1\x91"}},
        {"\xE3\x83\x8B\n\xE3\x83\xA5", 6, {"\xE3\x83\x8B", ""}},  // "ニ\nュ": a kana cut after its first byte
        {"\xE3\x83\x8B", 2, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(split(c.text, c.length), c.lines) << c.text << " / " << c.length;
}

TEST(TextBoxSplit, CutsLongLinesAndIgnoresLinesPastTheHundredth) {
    std::string text = std::string(300, 'x') + "\nnext";
    std::vector<std::string> lines = split(text, int(text.size()));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(254, 'x'));
    EXPECT_EQ(lines[1], "next");

    std::string many;
    for (int i = 0; i < 150; ++i) many += "line " + std::to_string(i) + "\n";
    lines = split(many, int(many.size()));
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines[99], "line 99");
}

TEST(TextBoxSplit, SplitsAtAnyGivenSeparator) {
    TextLines pages;
    splitText("one\ntwo$three", 100, '$', pages);
    ASSERT_EQ(pages.count, 2);
    EXPECT_STREQ(pages.line[0], "one\ntwo");
    EXPECT_STREQ(pages.line[1], "three");
}

// Draws on the real screen and on a reference surface where each expected
// line is rendered by hand at its place.
class TextBoxDraw : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_NE(font, nullptr) << "font.ttf did not open";
        reference = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
        ASSERT_NE(reference, nullptr);
    }
    void TearDown() override {
        SDL_FreeSurface(reference);
        ScreenTest::TearDown();
    }
    void clear(SDL_Surface* s) { SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 255, 255)); }

    // Lines given as (line index, text) at x 20, y 10 with pitch line skip + spacing.
    void expectDrawn(const std::string& text, int length, int spacing,
                     const std::vector<std::pair<int, std::string>>& expected) {
        const SDL_Color black = {0, 0, 0, 0};
        clear(screen);
        drawTextBox(screen, font, text.c_str(), length, 20, 10, spacing, black);
        clear(reference);
        for (const auto& [index, line] : expected) {
            SDL_Surface* r = TTF_RenderText_Solid(font, line.c_str(), black);
            ASSERT_NE(r, nullptr);
            SDL_Rect at = {20, Sint16(10 + index * (TTF_FontLineSkip(font) + spacing)), 0, 0};
            SDL_BlitSurface(r, nullptr, reference, &at);
            SDL_FreeSurface(r);
        }
        EXPECT_EQ(rows(screen, 0, 239), rows(reference, 0, 239)) << "text " << text << " length " << length;
    }

    Harness harness;
    SDL_Surface* reference = nullptr;
};

TEST_F(TextBoxDraw, PlacesEachLineOneLinePitchBelowTheLast) {
    expectDrawn("AB\nCD", 0, 0, {});
    expectDrawn("AB\nCD\nEF", 4, 0, {{0, "AB"}, {1, "C"}});
    expectDrawn("AB\n", 3, 0, {{0, "AB"}});
    expectDrawn("AB\n\nCD", 6, 0, {{0, "AB"}, {2, "CD"}});
    expectDrawn("AB\n\nCD", 6, 5, {{0, "AB"}, {2, "CD"}});
    expectDrawn("\n\n", 2, 3, {});
}

TEST_F(TextBoxDraw, DrawsNothingWithoutAFontOrText) {
    const SDL_Color black = {0, 0, 0, 0};
    clear(screen);
    std::vector<Uint16> before = rows(screen, 0, 239);
    drawTextBox(screen, nullptr, "AB", 2, 0, 0, 0, black);
    drawTextBox(screen, font, nullptr, 2, 0, 0, 0, black);
    EXPECT_EQ(rows(screen, 0, 239), before);
}

}  // namespace

namespace {

// The columns of `screen` holding anything but white, left and right ends.
std::pair<int, int> inkedColumns() {
    const std::vector<Uint16> all = rows(screen, 0, screen->h - 1);
    const Uint16 white = Uint16(SDL_MapRGB(screen->format, 255, 255, 255));
    int left = screen->w, right = -1;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] != white) {
            left = std::min(left, int(i % screen->w));
            right = std::max(right, int(i % screen->w));
        }
    return {left, right};
}

// A line too wide for its place is drawn narrower inside it, one that fits
// as drawTextLine draws it; the doubled title labels the same.
TEST_F(TextBoxDraw, LinesTooWideForTheirPlaceAreDrawnNarrowerInsideIt) {
    const SDL_Color black = {0, 0, 0, 0};
    const char* text = "Bestzeiten zusammen: 00:00:00";
    int w = 0;
    ASSERT_EQ(TTF_SizeUTF8(font, text, &w, nullptr), 0);
    for (int width : {w, w - 1, w / 2}) {
        clear(screen);
        drawTextLineIn(screen, font, text, 20, 10, width, black);
        const auto [left, right] = inkedColumns();
        EXPECT_GE(left, 20) << width;
        EXPECT_LT(right, 20 + width) << width;
        EXPECT_GT(right, 20 + width * 3 / 4) << width;  // narrowed, not cut
    }
    clear(screen);
    drawTextLineIn(screen, font, text, 20, 10, w, black);
    const std::vector<Uint16> fitted = rows(screen, 0, screen->h - 1);
    clear(screen);
    drawTextLine(screen, font, text, 20, 10, black);
    EXPECT_EQ(fitted, rows(screen, 0, screen->h - 1));

    clear(screen);
    drawTextDoubled(screen, font, "Mehr Räume", 20, 10, black, 60);
    const auto [left, right] = inkedColumns();
    EXPECT_GE(left, 20);
    EXPECT_LT(right, 80);
}

}  // namespace
