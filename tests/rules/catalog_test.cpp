// The .mo reader: texts, contexts and plural forms found, English kept for
// the rest, and every broken file refused whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rules/catalog.h"
#include "rules/data_file.h"

namespace {

// Builds gettext catalogs in memory and checks how Catalog reads them and what it answers. Lists
// of Entry values go through moFile, which lays them out as the bytes of a .mo file; a test hands
// those bytes to Catalog::read and then asks for texts, plurals or header fields. Broken catalogs
// are made by changing or cutting bytes of a good one, so those tests rely on the exact layout
// moFile writes. Plural rules are also tried directly through pluralIndex, without a catalog
// around them.
struct Entry {
    std::string english;  // "context\4text", or "one\0many" for a plural
    // Plural forms are joined by NUL bytes, form 0 first; an empty string stands for a text not
    // yet translated.
    std::string translated;
};

// A .mo file of `entries` (sorted as msgfmt writes them), in either byte order.
std::string moFile(std::vector<Entry> entries, bool bigEndian = false) {
    std::string out;
    auto word = [&](uint32_t v) {
        // The cast to char keeps the low byte of each shift, so 28 comes out as 1c 00 00 00, or as
        // 00 00 00 1c in big-endian order.
        for (int i = 0; i < 4; ++i) out += char(bigEndian ? v >> (24 - 8 * i) : v >> (8 * i));
    };
    const uint32_t n = uint32_t(entries.size());
    // The header is seven words, 28 bytes, and each table takes 8 bytes an entry. The six entries
    // of german() put the translations table at 76 and the strings at 124.
    const uint32_t originals = 28, translations = originals + 8 * n;
    uint32_t strings = translations + 8 * n;
    word(0x950412de);
    word(0);
    word(n);
    word(originals);
    word(translations);
    // A hash table of size 0 means there is none, so its offset can simply point at the strings.
    word(0);
    word(strings);
    std::string data;
    std::vector<uint32_t> at;
    // All the English texts go first, then all the translations, so at[i] is an English text for i
    // < n and the translation of entry i - n after that. The table loop below counts on this
    // order.
    for (const bool translated : {false, true})
        for (const Entry& e : entries) {
            const std::string& s = translated ? e.translated : e.english;
            // Offsets count from the start of the file, not of the string data.
            at.push_back(strings + uint32_t(data.size()));
            data += s;
            data += '\0';
        }
    for (uint32_t i = 0; i < 2 * n; ++i) {
        const Entry& e = entries[i % n];
        // The length leaves out the closing NUL but counts those between plural forms, as size()
        // does.
        word(uint32_t((i < n ? e.english : e.translated).size()));
        word(at[i]);
    }
    return out + data;
}

// The translation of the empty text is the catalog's header, and its Plural-Forms line gives the
// rule that picks a form.
const char kGermanHeader[] =
    "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=(n != 1);\n";
const char kPolishHeader[] =
    "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n";

// Strings with a NUL inside are built with an explicit length, since std::string made from a bare
// literal would stop at the first NUL.
std::vector<Entry> german() {
    return {{"", kGermanHeader},
            {"Continue", "Weiter"},
            {"Streak: %ld day", std::string("Serie: %ld Tag\0Serie: %ld Tage", 30)},
            {std::string("Streak: %ld day\0Streak: %ld days", 32), std::string("Serie: %ld Tag\0Serie: %ld Tage", 30)},
            {"button\4Start", "Start-Knopf"},
            {"Untranslated", ""}};
}

TEST(Catalog, FindsTextsAndContextsAndKeepsEnglishForTheRest) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian);
        Catalog c;
        std::string why;
        ASSERT_TRUE(c.read(moFile(german(), bigEndian), &why)) << why;
        EXPECT_STREQ(c.text("Continue"), "Weiter");
        EXPECT_STREQ(c.text("Start", "button"), "Start-Knopf");
        EXPECT_STREQ(c.text("Start"), "Start");  // another use of the same word
        EXPECT_STREQ(c.text("Not in it"), "Not in it");
        EXPECT_STREQ(c.text("Untranslated"), "Untranslated");  // an empty translation is none
        EXPECT_EQ(c.header("Content-Type"), "text/plain; charset=UTF-8");
        EXPECT_EQ(c.header("Language"), "");
    }
}

TEST(Catalog, PluralFormsFollowTheCatalogsRule) {
    Catalog de;
    ASSERT_TRUE(de.read(moFile(german())));
    EXPECT_STREQ(de.plural("Streak: %ld day", "Streak: %ld days", 1), "Serie: %ld Tag");
    EXPECT_STREQ(de.plural("Streak: %ld day", "Streak: %ld days", 0), "Serie: %ld Tage");
    EXPECT_STREQ(de.plural("Streak: %ld day", "Streak: %ld days", 5), "Serie: %ld Tage");
    // Without a translation, English's rule.
    EXPECT_STREQ(de.plural("hint", "hints", 1), "hint");
    EXPECT_STREQ(de.plural("hint", "hints", 2), "hints");
    // Never read from a file, so it has no rule of its own and must answer in English.
    const Catalog english;
    EXPECT_STREQ(english.plural("day", "days", 1), "day");
    EXPECT_STREQ(english.plural("day", "days", 0), "days");

    Catalog pl;
    // By the Polish rule 1 gives form 0, 3 gives form 1 and 5 gives form 2. Forms 1 and 2 are the
    // same word here, so only the table of rules in the next test tells them apart.
    ASSERT_TRUE(pl.read(moFile({{"", kPolishHeader}, {std::string("day\0days", 8), std::string("dzień\0dni\0dni", 15)}})));
    EXPECT_STREQ(pl.plural("day", "days", 1), "dzień");
    EXPECT_STREQ(pl.plural("day", "days", 3), "dni");
    EXPECT_STREQ(pl.plural("day", "days", 5), "dni");
    // A form the catalog lacks falls back to English.
    Catalog short3;
    // The rule still picks form 2 for 5, but only forms 0 and 1 are there.
    ASSERT_TRUE(short3.read(moFile({{"", kPolishHeader}, {std::string("day\0days", 8), std::string("dzień\0dni", 10)}})));
    EXPECT_STREQ(short3.plural("day", "days", 5), "days");
}

TEST(Catalog, PluralRulesOfTheGamesLanguages) {
    const struct {
        const char* rule;
        std::vector<int> forms;  // for n = 0, 1, 2, 5, 11, 21, 22, 25, 101, 111
    } cases[] = {
        {"(n != 1)", {1, 0, 1, 1, 1, 1, 1, 1, 1, 1}},                                          // de, es, it
        {"(n > 1)", {0, 0, 1, 1, 1, 1, 1, 1, 1, 1}},                                           // fr, pt_BR
        {"0", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},                                                 // ja, zh_CN, ko
        {"(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)", {2, 0, 1, 2, 2, 2, 1, 2, 2, 2}},  // pl
        {"(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)",
         {2, 0, 1, 2, 2, 0, 1, 2, 0, 2}},  // ru
        {"!(n == 1)", {1, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    // In step with the columns of forms: each row needs ten values in this order. The Russian rule
    // shows why 11 and 111 are here beside 21 and 101: all end in 1, yet only 21 and 101 take form
    // 0.
    const long ns[] = {0, 1, 2, 5, 11, 21, 22, 25, 101, 111};
    for (const auto& c : cases)
        for (size_t i = 0; i < std::size(ns); ++i) EXPECT_EQ(pluralIndex(c.rule, ns[i]), c.forms[i]) << c.rule << " n=" << ns[i];
    // A rule that cannot be parsed or worked out gives -1, which no real form has; dividing by
    // zero counts as such a failure.
    for (const char* bad : {"", "n %", "(n", "n ? 1", "m", "n / 0", "n == = 1", "n 1"})
        EXPECT_EQ(pluralIndex(bad, 3), -1) << bad;
}

// A catalog's bytes read from its file as they stand, on Windows too, where
// a file read as text loses its CRs before LFs and ends at a ^Z.
TEST(Catalog, ReadFromItsFileByteForByte) {
    std::vector<Entry> entries = german();
    // Holds both bytes that reading as text would harm: a CR before an LF, and ^Z (\x1a) in the
    // middle of the translation.
    entries.push_back({"Two\r\nlines", "Zwei\r\nZeilen \x1a und mehr"});
    const std::string bytes = moFile(entries);
    const std::string path = (std::filesystem::temp_directory_path() / "pentavale-catalog-test.mo").string();
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // file is read back.
    std::ofstream(path, std::ios::binary) << bytes;
    std::string read, why;
    // An EXPECT, not an ASSERT, so that a failure still goes on to remove the temporary file.
    EXPECT_EQ(readDataFile(path, &read, &why, kDataFileLimit, true), FileOpen::ok) << why;
    std::filesystem::remove(path);
    EXPECT_EQ(read, bytes);
    Catalog c;
    ASSERT_TRUE(c.read(read, &why)) << why;
    EXPECT_STREQ(c.text("Two\r\nlines"), "Zwei\r\nZeilen \x1a und mehr");
}

TEST(Catalog, ABrokenFileIsRefusedWholeAndSaysWhy) {
    // Little-endian, which the byte positions patched below depend on. The tables end at byte 124,
    // so the cut at 130 keeps them whole and loses nearly all the strings.
    const std::string good = moFile(german());
    std::string noNul = good;
    noNul.back() = 'x';  // the last translation runs off the end
    std::string pastEnd = good;
    pastEnd[28 + 4] = char(0xff);  // the first text's offset far past the end
    std::string huge = good;
    // The entry count is the word at byte 8; with its top byte left 0 it becomes 0x7f7f7f, over
    // eight million entries.
    huge[8] = huge[9] = huge[10] = char(0x7f);  // more entries than the file holds
    std::string revision = good;
    // The major revision is the upper half of the word at byte 4, so byte 6 is its low byte.
    revision[6] = 2;  // a major revision this reader does not know
    // Here why is a piece of the message expected, not the whole of it, so the wording around it
    // may change.
    const struct {
        const char* name;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"empty", "", "too short"},
        {"not a catalog", "GIF89a and more bytes of a picture", "not a gettext catalog"},
        {"cut in its header", good.substr(0, 12), "too short"},
        {"cut after its tables", good.substr(0, 130), "outside the file"},
        {"a text without its end", noNul, "outside the file"},
        {"an offset past the end", pastEnd, "outside the file"},
        {"too many entries", huge, "more entries"},
        {"an unknown revision", revision, "revision"},
        {"a plural rule that does not parse", moFile({{"", "Plural-Forms: nplurals=2; plural=n !;\n"}}), "plural"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Catalog catalog;
        // A good catalog is loaded first, so the checks after the refusal show that a failed read
        // also drops the texts held before, leaving English.
        ASSERT_TRUE(catalog.read(good));
        std::string why;
        EXPECT_FALSE(catalog.read(c.bytes, &why));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_TRUE(catalog.empty());
        EXPECT_STREQ(catalog.text("Continue"), "Continue");
    }
}

}  // namespace
