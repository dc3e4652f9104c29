// Every language's texts measured in their places with the game's font: a table of places.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bottom_prompts.h"
#include "puzzle/board_draw.h"
#include "puzzle/puzzle_screens.h"
#include "rules/catalog.h"
#include "rules/records.h"
#include "rules/text.h"
#include "screens/credits.h"
#include "screens/front_end.h"
#include "screens/story.h"
#include "screens/text_box.h"
#include "screens/title_menu.h"
#include "shell/prompts.h"

namespace {

// How a place treats a text wider than itself.
enum class Over {
    fails,    // nothing gives: the text must fit
    narrows,  // drawn narrower, to no less than kNarrowest of its width
};
constexpr double kNarrowest = 0.8;

// A place and the texts shown there. In a text, %d and its kin stand for
// `number`, %s for `word`, as the widest the place shows.
struct Place {
    const char* name;
    int width;
    Over over;
    const char* number;
    const char* word;
    std::vector<const char*> texts;
};

const std::vector<Place>& places() {
    static const std::vector<Place> table = {
        // Headings, centred on the screen inside the paper's frame, or (the
        // first two) on where the English heading's middle is.
        {"options heading", 2 * (155 - 10), Over::fails, "", "", {"OPTIONS"}},
        {"credits heading", 2 * (148 - 10), Over::fails, "", "", {"CREDITS"}},
        {"heading", 300, Over::fails, "", "",
         {"CONTROLS", "ROOM SELECT", recordText::statisticsTitle, "More Rooms", recordText::pastDays}},
        // The options screen's lines, from x 125 to the frame.
        {"options line", 180, Over::fails, "100", "Português (Brasil)",
         {"SOUND: ON", "SOUND: OFF", "MUSIC: ON", "MUSIC: OFF", "VOLUME: %d%%", "VIBRATION: ON",
          "VIBRATION: OFF", "LANGUAGE: %s"}},
        // The title menu's entries, drawn at twice their size.
        {"title menu entry (1x)", title_menu::kTitleLabelWidth / 2, Over::narrows, "", "",
         {"New Game", "Continue", "Password", "Options", "Controls", "More Rooms", "Credits"}},
        {"room select label", kRoomLabelWidth, Over::narrows, "36", "", {"Room %d"}},
        {"HUD room", kHudLeftWidth, Over::narrows, "16146", "ABCDEF",
         {"Room Number: %d", "Room %s", "Ways Left: %lld", "Ways Left: %d+"}},
        {"HUD time", kHudTimeWidth, Over::narrows, "00", "", {"Time: %02d:%02d:%02d"}},
        {"More Rooms entry", kMoreRoomsEntryWidth, Over::narrows, "", "ABCDEF (medium)",
         {"Today: %s (%s)", "New easy room", "New medium room", "New hard room", "Type a code",
          recordText::pastDays, recordText::statistics}},
        {"More Rooms day line", kMoreRoomsEntryWidth - 10, Over::narrows, "888", "00:00:00",
         {recordText::notDone, "Streak: %ld day, longest %ld"}},
        {"stage clear times", kStageClearLineWidth, Over::narrows, "88", "00:00:00",
         {"Time: %s", "Cleared in %s"}},
    };
    return table;
}

// `text` with its conversions filled in as `place` shows them.
std::string filled(const std::string& text, const Place& place) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        size_t end = i + 1;
        while (end < text.size() && std::string("0123456789l").find(text[end]) != std::string::npos) ++end;
        const char kind = end < text.size() ? text[end] : '%';
        out += kind == '%' ? "%" : kind == 's' ? place.word : place.number;
        i = end;
    }
    return out;
}

class TextFitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!TTF_WasInit()) {
            ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        }
        font = TTF_OpenFont("font.ttf", 25);
        ASSERT_NE(font, nullptr) << "font.ttf: " << TTF_GetError();
    }
    static void TearDownTestSuite() {
        if (font) TTF_CloseFont(font);
        font = nullptr;
    }
    void TearDown() override { setCatalog(Catalog()); }

    static int width(const std::string& text) {
        int w = 0;
        EXPECT_EQ(TTF_SizeUTF8(font, text.c_str(), &w, nullptr), 0) << text;
        return w;
    }

    // English, then every catalog the game folder has (locale/LINGUAS).
    static std::vector<std::pair<std::string, Catalog>> languages() {
        std::vector<std::pair<std::string, Catalog>> all = {{"en", Catalog()}};
        std::ifstream list("locale/LINGUAS");
        std::string code;
        while (list >> code) {
            if (code[0] == '#') {
                std::getline(list, code);
                continue;
            }
            std::ifstream file("locale/" + code + ".mo", std::ios::binary);
            std::stringstream bytes;
            bytes << file.rdbuf();
            Catalog catalog;
            std::string why;
            EXPECT_TRUE(catalog.read(bytes.str(), &why)) << code << ": " << why;
            all.emplace_back(code, catalog);
        }
        return all;
    }

    // Fails, naming the language, place and text, when `text` is wider than
    // `width` (allowing for narrowing where the place draws narrower).
    static void expectFits(const std::string& language, const char* place, const std::string& text, int room,
                           Over over) {
        const int allowed = over == Over::narrows ? int(room / kNarrowest) : room;
        const int w = width(text);
        EXPECT_LE(w, allowed) << language << ": \"" << text << "\" in the " << place << " is " << w - allowed
                              << " px over its " << allowed << " px";
    }

    static TTF_Font* font;
};
TTF_Font* TextFitTest::font = nullptr;

TEST_F(TextFitTest, EveryPlaceHoldsItsTextsInEveryLanguage) {
    for (const auto& [code, catalog] : languages())
        for (const Place& place : places())
            for (const char* english : place.texts)
                expectFits(code, place.name, filled(catalog.text(english), place), place.width, place.over);
}

// Where the box breaks: at spaces, between CJK characters (never before a
// closing mark), inside a word only when it alone is too wide; and a page
// too long for the box goes on to the next. Widths are those of the head.
TEST_F(TextFitTest, BreaksLinesAtWordsAndPagesAtTheBoxsHeight) {
    struct Case {
        const char* text;
        const char* widest;  // the box is as wide as this
        int lines;
        const char* fitted;
    };
    const Case cases[] = {
        {"aaa bbb ccc", "aaa bbb", 0, "aaa bbb\nccc"},
        {"aaa   bbb", "aaa b", 0, "aaa\nbbb"},
        {"aaa bbb\nccc$ddd", "aaa bbb", 0, "aaa bbb\nccc$ddd"},
        {"abcdefgh", "abcd", 0, "abcd\nefgh"},
        {"a\nb\nc$d", "a", 2, "a\nb$c$d"},
        {"aaa bbb ccc ddd", "aaa bbb", 1, "aaa bbb$ccc ddd"},
        {"日本語の文章です", "日本語", 0, "日本語\nの文章\nです"},
        {"日本語。文章", "日本語", 0, "日本\n語。文\n章"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitText(font, c.text, width(c.widest), c.lines), c.fitted) << c.text;
    EXPECT_EQ(fitText(nullptr, "aaa bbb", 1, 1), "aaa bbb");
}

// The story's box and the credits' paper break a long line and a long page;
// English comes back as written, and no line, once broken, leaves its box.
TEST_F(TextFitTest, BoxesBreakLongTextsAndLeaveEnglishAsWritten) {
    struct Box {
        const char* name;
        int width, lines;  // lines: a page's (story) or the whole text's (credits)
        bool pages;
        std::vector<const char*> texts;
    };
    const Box boxes[] = {
        {"story box", kStoryWidth, kStoryLines, true,
         {storyTexts[0], storyTexts[1], storyTexts[2], storyTexts[3], storyTexts[4]}},
        {"credits", kCreditsWidth, kCreditsLines, false, {creditsText}},
    };
    for (const auto& [code, catalog] : languages())
        for (const Box& box : boxes)
            for (const char* english : box.texts) {
                const char* text = catalog.text(english);
                const std::string fitted = fitText(font, text, box.width, box.pages ? box.lines : 0);
                if (code == "en") {
                    EXPECT_EQ(fitted, english);
                }
                int lines = 0;
                std::string line;
                for (size_t i = 0; i <= fitted.size(); ++i) {
                    if (i < fitted.size() && fitted[i] != '\n' && fitted[i] != '$') {
                        line += fitted[i];
                        continue;
                    }
                    expectFits(code, box.name, line, box.width, Over::fails);
                    line.clear();
                    ++lines;
                    if (i < fitted.size() && fitted[i] == '$') lines = 0;
                    EXPECT_LE(lines, box.lines) << code << ": the " << box.name << " holds " << box.lines
                                                << " lines, not those of \"" << text << "\"";
                }
            }
}

// The prompts and the Controls card, made by the game's own functions in
// each language: the prompts narrow to the screen, the card's columns.
TEST_F(TextFitTest, PromptsAndTheControlsCardFitInEveryLanguage) {
    const int screenWidth = 320 - 2;  // the prompt's shadow one pixel right
    const InputKind inputs[] = {InputKind::keyboard, InputKind::xboxPad, InputKind::playStationPad,
                                InputKind::nintendoPad, InputKind::touch, InputKind::mouse};
    for (const auto& [code, catalog] : languages()) {
        setCatalog(catalog);
        for (InputKind input : inputs) {
            std::vector<std::string> lines = bottomPrompts(input);
            lines.push_back(volumePrompt(input));
            for (const std::string& line : lines) expectFits(code, "bottom prompt", line, screenWidth, Over::narrows);
            for (CardPage page : {CardPage::room, CardPage::elsewhere})
                for (const ControlLine& line : controlsCard(input, page)) {
                    expectFits(code, "card's what", line.what, kCardButtonsX - kCardWhatX - 4, Over::narrows);
                    expectFits(code, "card's buttons", line.buttons, kCardRight - kCardButtonsX, Over::narrows);
                }
        }
    }
}

// Statistics, made from a progress with numbers as wide as they come.
TEST_F(TextFitTest, StatisticsLinesFitInEveryLanguage) {
    Statistics s;
    s.roomsCleared = 36;
    s.roomsTotal = 99 * 3600;
    s.fastestRoom = 36;
    s.fastest = 59 * 60 + 59;
    s.clearedWithoutHints = 36;
    s.hintsInBests = 888;
    for (int& made : s.madeCleared) made = 88;
    s.madeTotal = 99 * 3600;
    s.daysCleared = 888;
    s.streaks.current = 88;
    s.streaks.longest = 88;
    for (const auto& [code, catalog] : languages()) {
        setCatalog(catalog);
        for (const std::string& line : statisticsLines(s)) expectFits(code, "statistics line", line, kStatisticsLineWidth, Over::narrows);
    }
}

}  // namespace
