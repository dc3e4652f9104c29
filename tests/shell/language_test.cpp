// The game's language at start-up: the kept choice, else the system's, with
// the built catalogs; what a broken choice or catalog says.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "harness.h"
#include "rules/text.h"
#include "shell/language.h"

namespace {

// The variables a Unix system asks with, all set for the test.
void askFor(const char* language, const char* lang) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
    if (language) setenv("LANGUAGE", language, 1);
    setenv("LANG", lang, 1);
}

std::string loadSaying() {
    testing::internal::CaptureStderr();
    loadLanguage();
    return testing::internal::GetCapturedStderr();
}

TEST(GameLanguage, TheSystemsLanguageWithTheBuiltCatalogInstalledOrNot) {
    const struct {
        const char* language;
        const char* lang;
        const char* chosen;
        const char* continueText;
    } cases[] = {
        {nullptr, "de_DE.UTF-8", "de", "Weiter"},  // no such locale need be installed
        {"de_CH:fr", "C.UTF-8", "de", "Weiter"},
        {nullptr, "sv_SE.UTF-8", "en", "Continue"},
        {"de", "C", "en", "Continue"},
        {nullptr, "", "en", "Continue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        ScratchDir dir;
        askFor(c.language, c.lang);
        EXPECT_EQ(loadSaying(), "");
        EXPECT_EQ(currentLanguage(), c.chosen);
        EXPECT_STREQ(tr("Continue"), c.continueText);
    }
    // The built catalog's plural forms and formats, as msgfmt wrote them.
    ScratchDir dir;
    askFor("de", "de_DE.UTF-8");
    loadLanguage();
    EXPECT_EQ(textf(trn("Streak: %ld day", "Streak: %ld days", 1), 1L), "Serie: 1 Tag");
    EXPECT_EQ(textf(trn("Streak: %ld day", "Streak: %ld days", 3), 3L), "Serie: 3 Tage");
    EXPECT_STREQ(trc("button", "Space"), "Leertaste");
}

TEST(GameLanguage, TheKeptChoiceComesBeforeTheSystems) {
    ScratchDir dir;
    askFor(nullptr, "de_DE.UTF-8");
    dir.write("language.dat", "en\n");
    EXPECT_EQ(loadSaying(), "");
    EXPECT_EQ(currentLanguage(), "en");
    switchLanguage("de");
    EXPECT_EQ(dir.read("language.dat"), "de\n");
    askFor(nullptr, "C");
    loadLanguage();
    EXPECT_EQ(currentLanguage(), "de");
    EXPECT_EQ(dir.read("settings.dat"), "");  // the settings file is none of its business
}

TEST(GameLanguage, AChoiceOrACatalogThatCannotBeReadIsSaid) {
    const struct {
        const char* name;
        const char* kept;  // language.dat, null for none
        const char* catalog;  // locale/de.mo, null for none
        const char* chosen;
        const char* said;
    } cases[] = {
        {"a language the game lacks", "xx\n", "built", "de",
         "pentavale: ./language.dat: not a language of the game (xx); speaking the system's language\n"},
        {"two lines", "de\nfr\n", "built", "de", "not a language of the game (de\\x0afr)"},
        {"a catalog that is not one", nullptr, "GIF89a", "de",
         "pentavale: locale/de.mo: not a gettext catalog; the game speaks English\n"},
        {"a catalog missing", nullptr, nullptr, "de", "pentavale: cannot read the catalog locale/de.mo: "},
    };
    // The built catalog, read from the game's folder (where the test starts).
    std::ifstream built("locale/de.mo", std::ios::binary);
    const std::string builtBytes{std::istreambuf_iterator<char>(built), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(builtBytes.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir({"locale"});
        std::filesystem::create_directory(dir.path() + "/locale");
        dir.write("locale/LINGUAS", "de\n");
        const bool german = c.catalog && std::string(c.catalog) == "built";
        if (c.catalog) dir.write("locale/de.mo", german ? builtBytes : c.catalog);
        if (c.kept) dir.write("language.dat", c.kept);
        askFor(nullptr, "de_DE.UTF-8");
        const std::string said = loadSaying();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
        EXPECT_EQ(currentLanguage(), c.chosen);
        EXPECT_STREQ(tr("Continue"), german ? "Weiter" : "Continue");
    }
}

}  // namespace
