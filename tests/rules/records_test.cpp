// The records in words: bests with their hints, the streaks of the room of
// the day, the share text and the statistics of a progress file.
#include "rules/records.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr long kJan3 = 20821;  // 2027-01-03
constexpr long long kDay = 86400;

TEST(Records, BestLinesSayTheHints) {
    struct Case {
        RoomRecord record;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{}, {}},
        {{83, 0, 83}, {"Best: 00:01:23, no hints"}},
        {{58, 3, 83}, {"Best: 00:00:58 with 3 hints", "Best: 00:01:23, no hints"}},
        {{58, 1, kNoTime}, {"Best: 00:00:58 with 1 hint"}},
        {{58, kHintsUnknown, kNoTime}, {"Best: 00:00:58"}},  // kept before hints were counted
    };
    for (const Case& c : cases) EXPECT_EQ(recordLines(c.record, "Best: "), c.lines) << c.record.best;
}

// The day changes at midnight UTC, as the room of the day does; a day
// missed ends the streak, a day not yet played does not.
TEST(Records, StreaksAcrossMidnightAndAMissedDay) {
    // Cleared at 23:59:30 on the 1st and at 00:00:30 on the 2nd: two days.
    const long first = long(dayOfTime((kJan3 - 2) * kDay + kDay - 30));
    const long second = long(dayOfTime((kJan3 - 1) * kDay + 30));
    EXPECT_EQ(second, first + 1);
    EXPECT_NE(dayCode((kJan3 - 2) * kDay + kDay - 1), dayCode((kJan3 - 1) * kDay));
    struct Case {
        std::set<long> days;
        long today;
        long current, longest;
    };
    const Case cases[] = {
        {{}, kJan3, 0, 0},
        {{first, second}, kJan3 - 1, 2, 2},
        {{first, second}, kJan3, 2, 2},           // today not played yet: still going
        {{first, second, kJan3}, kJan3, 3, 3},
        {{first, second}, kJan3 + 1, 0, 2},       // the 3rd missed
        {{first, second, kJan3 + 1}, kJan3 + 1, 1, 2},
        {{kJan3 - 9, kJan3 - 8, kJan3 - 7, kJan3 - 6, kJan3}, kJan3, 1, 4},
        {{kJan3, kJan3 + 1}, kJan3, 1, 1},        // a clock set back: the day ahead waits
    };
    for (const Case& c : cases) {
        const Streaks s = streaks(c.days, c.today);
        EXPECT_EQ(s.current, c.current) << c.days.size() << " days, today " << c.today;
        EXPECT_EQ(s.longest, c.longest) << c.days.size() << " days, today " << c.today;
    }
    EXPECT_EQ(streakLine({1, 1}), "Streak: 1 day, longest 1");
    EXPECT_EQ(streakLine({4, 9}), "Streak: 4 days, longest 9");
}

// A past day's room counts for its best, never for the streak: only the day
// whose room it was, chosen that day, is kept as a day.
TEST(Records, APastDaysRoomCountsForItsBestOnly) {
    Progress p;
    const std::string yesterday = dayCode((kJan3 - 1) * kDay);
    EXPECT_NE(yesterday, dayCode(kJan3 * kDay));
    progressCodeCleared(p, yesterday, 200, 0);
    EXPECT_EQ(progressCodeBest(p, yesterday), 200);
    EXPECT_EQ(streaks(p.daysCleared, kJan3).current, 0);
    EXPECT_EQ(progressStatistics(p, kJan3).madeCleared[int(codeDifficulty(yesterday))], 1);
}

TEST(Records, TheShareTextSaysTheResultAndNotTheSolution) {
    struct Case {
        SharedResult result;
        std::string text;
    };
    const Case cases[] = {
        {{"MNDCMT", 192, 0, 4, "https://example.org/pentavale/"},
         "Pentavale room MNDCMT (" + std::string(difficultyName(codeDifficulty("MNDCMT"))) +
             ")\nCleared in 00:03:12, no hints\nStreak: 4 days\nhttps://example.org/pentavale/#room=MNDCMT\n"},
        {{"LUNARS", 58, 3, 0, ""},
         "Pentavale room LUNARS (" + std::string(difficultyName(codeDifficulty("LUNARS"))) +
             ")\nCleared in 00:00:58 with 3 hints\n"},
        {{"LUNARS", 58, 1, 1, ""},
         "Pentavale room LUNARS (" + std::string(difficultyName(codeDifficulty("LUNARS"))) +
             ")\nCleared in 00:00:58 with 1 hint\nStreak: 1 day\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(shareText(c.result), c.text);
}

// The statistics of a progress file as a player's might be.
TEST(Records, StatisticsOfAProgressFile) {
    std::string codes[kDifficultyCount];
    for (int d = 0; d < kDifficultyCount; ++d) codes[d] = codeFromNumber(7, Difficulty(d));
    const std::string text = "Pentavale progress\nFurthest=4\n"
                             "Best1=00:00:41\nHints1=0\nNoHints1=00:00:41\n"
                             "Best2=00:02:00\nHints2=3\nNoHints2=00:03:10\n"
                             "Best3=00:01:00\n"  // from before hints were counted
                             "Best" + codes[0] + "=00:01:00\nHints" + codes[0] + "=0\n"
                             "Best" + codes[2] + "=00:04:00\nHints" + codes[2] + "=2\n"
                             "Streak2026-12-25=4\nStreak2027-01-02=2\n"
                             "End\n";
    Progress p;
    ASSERT_EQ(readProgressText(text, &p), "");
    const Statistics s = progressStatistics(p, kJan3);
    EXPECT_EQ(s.roomsCleared, 3);
    EXPECT_EQ(s.roomsTotal, 41 + 120 + 60);
    EXPECT_EQ(s.fastestRoom, 1);
    EXPECT_EQ(s.hintsInBests, 3);
    EXPECT_EQ(s.clearedWithoutHints, 2);
    EXPECT_EQ(s.madeCleared[0], 1);
    EXPECT_EQ(s.madeCleared[1], 0);
    EXPECT_EQ(s.madeCleared[2], 1);
    EXPECT_EQ(s.daysCleared, 6);
    EXPECT_EQ(statisticsLines(s), (std::vector<std::string>{
                                      "Rooms cleared: 3 of 36",
                                      "Their bests: 00:03:41 in all",
                                      "Fastest: room 1, 00:00:41",
                                      "Hints in their bests: 3",
                                      "Cleared with no hints: 2",
                                      "Made rooms: 1 easy, 0 medium, 1 hard",
                                      "Their bests: 00:05:00 in all",
                                      "Rooms of the day: 6",
                                      "Streak: 2 days, longest 4",
                                  }));
    EXPECT_EQ(statisticsLines(progressStatistics(Progress(), kJan3)),
              (std::vector<std::string>{"Rooms cleared: 0 of 36", "Made rooms: 0 easy, 0 medium, 0 hard",
                                        "Rooms of the day: 0", "Streak: 0 days, longest 0"}));
}

}  // namespace
