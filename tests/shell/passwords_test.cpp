// The password table and its lookup.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "shell/passwords.h"

TEST(Passwords, FourCapitalsEachAllDifferentWithKiwiFirst) {
    EXPECT_STREQ(passwords[0], "KIWI");
    std::set<std::string> seen;
    for (const char* p : passwords) {
        // Fatal on failure, so the loop below reads four characters only from a word that has
        // them.
        ASSERT_EQ(std::strlen(p), 4u) << p;
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(p[i] >= 'A' && p[i] <= 'Z') << p;
        EXPECT_TRUE(seen.insert(p).second) << p << " appears twice";
    }
}

// This can hold only while no word appears twice, as one word cannot return two indexes.
TEST(Passwords, GetLevelFindsEveryEntryByItsIndex) {
    for (int i = 0; i < kPasswordCount; ++i) EXPECT_EQ(getLevel(passwords[i]), i);
}

TEST(Passwords, GetLevelRefusesNearMisses) {
    // Wrong case, wrong length, stray spaces and a well-formed word outside the table. The refusal
    // is -1 because 0 is KIWI's index.
    for (const char* text : {"kiwi", "Kiwi", "KIW", "KIWIS", "KI I", " KIWI", "", "ABCD"})
        EXPECT_EQ(getLevel(text), -1) << '"' << text << '"';
}
