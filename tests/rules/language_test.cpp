// The language choice: what a system asks for, and which of the game's
// languages that gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/language.h"
#include "rules/text.h"

namespace {

using List = std::vector<std::string>;

TEST(Language, TheSystemsVariablesAsGettextReadsThem) {
    const struct {
        const char *language, *lcAll, *lcMessages, *lang;
        List asked;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, {}},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de_DE.UTF-8"}},
        {nullptr, nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", {"fr_FR.UTF-8"}},
        {nullptr, "ja_JP.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", {"ja_JP.UTF-8"}},
        {"", "", "", "ru_RU.UTF-8", {"ru_RU.UTF-8"}},  // a variable set empty counts as unset
        {"pt_BR:pt:en", nullptr, nullptr, "de_DE.UTF-8", {"pt_BR", "pt", "en", "de_DE.UTF-8"}},
        {"ko::zh_CN:", nullptr, nullptr, nullptr, {"ko", "zh_CN"}},  // empty entries skipped
        {"de", nullptr, nullptr, "C", {"en"}},                       // the C locale asks for English alone
        {"de", "POSIX", nullptr, "de_DE.UTF-8", {"en"}},
        {"de", nullptr, nullptr, "C.UTF-8", {"de", "C.UTF-8"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(askedLanguages(c.language, c.lcAll, c.lcMessages, c.lang), c.asked)
            << (c.language ? c.language : "-") << " " << (c.lang ? c.lang : "-");
}

TEST(Language, TheFirstAskedThatTheGameHasElseEnglish) {
    const List have = {"de", "fr", "es", "pt_BR", "it", "pl", "tr", "ru", "ja", "zh_CN", "ko"};
    const struct {
        List asked;
        const char* chosen;
    } cases[] = {
        {{}, "en"},
        {{"de_DE.UTF-8"}, "de"},
        {{"de_AT.UTF-8@euro"}, "de"},  // the language alone, codeset and modifier dropped
        {{"pt_BR.UTF-8"}, "pt_BR"},
        {{"pt-br"}, "pt_BR"},  // as a browser says it
        {{"pt_PT.UTF-8"}, "en"},   // another Portuguese the game does not have
        {{"zh-CN"}, "zh_CN"},
        {{"zh_TW.UTF-8"}, "en"},
        {{"JA"}, "ja"},
        {{"nl_NL.UTF-8", "fr_BE.UTF-8"}, "fr"},  // the first the game has
        {{"en_GB.UTF-8", "de"}, "en"},           // English stops the search
        {{"C.UTF-8"}, "en"},
        {{"sv", "da"}, "en"},
        {{"tr_TR.ISO-8859-9"}, "tr"},
    };
    for (const auto& c : cases) EXPECT_EQ(chooseLanguage(c.asked, have), c.chosen) << ::testing::PrintToString(c.asked);
}

TEST(Language, TheListHasOneCodeALine) {
    EXPECT_EQ(readLanguageList("# languages\nde\n\n  fr  \r\npt_BR # Brazil\n"), (List{"de", "fr", "pt_BR"}));
    EXPECT_EQ(readLanguageList(""), List{});
    EXPECT_EQ(readLanguageList("ja"), List{"ja"});
}

TEST(Text, TypedOutACharacterAtATime) {
    const char* text = "aä€😀";  // one, two, three and four bytes
    const int steps[] = {1, 3, 6, 10, 10};
    int at = 0;
    for (int expected : steps) EXPECT_EQ(at = nextCharacter(text, at), expected);
}

TEST(Text, FormattedIntoAString) {
    EXPECT_EQ(textf("%s: enter room %d", "A", 7), "A: enter room 7");
    EXPECT_EQ(textf("%s", ""), "");
    EXPECT_EQ(textf("%s", std::string(600, 'x').c_str()).size(), 600u);
}

}  // namespace
