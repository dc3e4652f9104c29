// The progress rules and the progress file's text: what is kept, and what a
// damaged or edited file reads as.
#include "rules/progress.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const char kWhole[] =
    "Pentavale progress\n"
    "Furthest=12\n"
    "Best1=00:01:23\n"
    "Best12=01:00:05\n"
    "BestLUNARS=00:02:05\n"
    "End\n";

Progress twelveReached() {
    Progress p;
    p.furthest = 12;
    p.best[0] = 83;
    p.best[11] = 3605;
    p.codeBest["LUNARS"] = 125;
    return p;
}

void expectSame(const Progress& got, const Progress& want, const std::string& what) {
    EXPECT_EQ(got.furthest, want.furthest) << what;
    for (int room = 1; room <= kRoomCount; ++room)
        EXPECT_EQ(got.best[room - 1], want.best[room - 1]) << what << ", room " << room;
    EXPECT_EQ(got.codeBest, want.codeBest) << what;
}

TEST(ProgressText, WrittenOneFactALineAndReadBack) {
    EXPECT_EQ(progressText(twelveReached()), kWhole);
    EXPECT_EQ(progressText(Progress()), "Pentavale progress\nFurthest=0\nEnd\n");
    Progress read;
    EXPECT_EQ(readProgressText(kWhole, &read), "");
    expectSame(read, twelveReached(), "the whole file");
}

TEST(ProgressText, EditedFilesThatStillSayTheSame) {
    const char* const cases[] = {
        // Windows line ends
        "Pentavale progress\r\nFurthest=12\r\nBest1=00:01:23\r\nBest12=01:00:05\r\nBestLUNARS=00:02:05\r\nEnd\r\n",
        // blank lines, any order
        "Pentavale progress\n\nFurthest=12\n\nBestLUNARS=00:02:05\nBest12=01:00:05\nBest1=00:01:23\nEnd\n\n",
    };
    for (const char* text : cases) {
        Progress read;
        EXPECT_EQ(readProgressText(text, &read), "") << text;
        expectSame(read, twelveReached(), text);
    }
}

// Every broken or absurd file is no progress at all, with its reason.
TEST(ProgressText, ADamagedFileIsNoProgress) {
    struct Case {
        std::string text;
        std::string why;
    };
    const std::string head = "Pentavale progress\n";
    const Case cases[] = {
        {"", "the file is empty"},
        {"\x7f" "ELF\x02\x01\x01\n", "the file does not begin with \"Pentavale progress\""},
        {"SoundOn=1\nMusicOn=1\nVolume=128\n", "the file does not begin with \"Pentavale progress\""},
        {"\n\n", "the file does not begin with \"Pentavale progress\""},
        {head + "Furthest=12\nBest1=00:01:23\n", "the file is cut short"},
        {head + "End\n", "the file has no Furthest line"},
        {head + "Furthest=12\nEnd\nBest1=00:01:23\n", "line 4: a line after End"},
        {head + "Furthest=37\nEnd\n", "line 2: Furthest=37 is not a point of 0..36"},
        {head + "Furthest=-1\nEnd\n", "line 2: Furthest=-1 is not a point of 0..36"},
        {head + "Furthest=99999999999999999999\nEnd\n", "line 2: Furthest=99999999999999999999 is not a point of 0..36"},
        {head + "Furthest=\nEnd\n", "line 2: Furthest= is not a point of 0..36"},
        {head + "Furthest=3\nFurthest=4\nEnd\n", "line 3: a second Furthest line"},
        {head + "Furthest=3\nBest0=00:00:10\nEnd\n", "line 3: Best0 is not a room of 1..36"},
        {head + "Furthest=3\nBest37=00:00:10\nEnd\n", "line 3: Best37 is not a room of 1..36"},
        {head + "Furthest=3\nBest-2=00:00:10\nEnd\n", "line 3: \"Best-2=00:00:10\" is no fact of progress"},
        {head + "Furthest=3\nBest2=00:00:10\nBest2=00:00:09\nEnd\n", "line 4: a second Best2 line"},
        {head + "Furthest=3\nBest2=-00:00:10\nEnd\n", "line 3: Best2=-00:00:10 is not a time from 00:00:00 to 99:59:59"},
        {head + "Furthest=3\nBest2=100:00:00\nEnd\n", "line 3: Best2=100:00:00 is not a time from 00:00:00 to 99:59:59"},
        {head + "Furthest=3\nBest2=00:60:00\nEnd\n", "line 3: Best2=00:60:00 is not a time from 00:00:00 to 99:59:59"},
        {head + "Furthest=3\nBest2=00:00:75\nEnd\n", "line 3: Best2=00:00:75 is not a time from 00:00:00 to 99:59:59"},
        {head + "Furthest=3\nBest2=83\nEnd\n", "line 3: Best2=83 is not a time from 00:00:00 to 99:59:59"},
        // Rooms made from codes: six capital letters, each once.
        {head + "Furthest=3\nBestlunars=00:00:10\nEnd\n", "line 3: \"Bestlunars=00:00:10\" is no fact of progress"},
        {head + "Furthest=3\nBestLUNAR=00:00:10\nEnd\n", "line 3: \"BestLUNAR=00:00:10\" is no fact of progress"},
        {head + "Furthest=3\nBestLUNARS=00:00:10\nBestLUNARS=00:00:09\nEnd\n", "line 4: a second BestLUNARS line"},
        {head + "Furthest=3\nBestLUNARS=1:00:00\nEnd\n",
         "line 3: BestLUNARS=1:00:00 is not a time from 00:00:00 to 99:59:59"},
        {head + "Furthest=3\nVolume=128\nEnd\n", "line 3: \"Volume=128\" is no fact of progress"},
        {head + "Furthest=3\ngarbage\nEnd\n", "line 3: \"garbage\" is no fact of progress"},
        {head + "Furthest=3\n" + std::string("Best1=00:00:01\0\n", 16) + "End\n",
         std::string("line 3: Best1=00:00:01\0 is not a time from 00:00:00 to 99:59:59", 63)},
    };
    for (const Case& c : cases) {
        Progress read = twelveReached();
        EXPECT_EQ(readProgressText(c.text, &read), c.why) << c.text;
        expectSame(read, Progress(), c.text);
    }
}

TEST(ProgressText, AFileCutAtAnyByteIsNoProgress) {
    const std::string whole = kWhole;
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        Progress read = twelveReached();
        EXPECT_NE(readProgressText(whole.substr(0, cut), &read), "") << "cut after " << cut << " bytes";
        expectSame(read, Progress(), "cut after " + std::to_string(cut) + " bytes");
    }
}

TEST(ProgressRules, ABestTimeIsKeptOnlyWhenBetter) {
    struct Case {
        long before;  // the room's best so far
        long time;    // this clearing
        long after;
        bool newBest;
    };
    const Case cases[] = {
        {kNoTime, 83, 83, true},
        {kNoTime, 0, 0, true},
        {83, 82, 82, true},
        {83, 83, 83, false},
        {83, 84, 83, false},
        {83, -5, 0, true},                                   // a clock set back: 00:00:00
        {kNoTime, kLongestTime + 1000, kLongestTime, true},  // as long as the file can say
        {kLongestTime, kLongestTime + 1, kLongestTime, false},
    };
    for (const Case& c : cases) {
        // A room of the campaign, and a room made from a code, the same way.
        Progress p;
        p.best[4] = c.before;
        if (c.before != kNoTime) p.codeBest["LUNARS"] = c.before;
        EXPECT_EQ(progressCleared(p, 5, c.time), c.newBest) << c.before << " then " << c.time;
        EXPECT_EQ(progressBest(p, 5), c.after) << c.before << " then " << c.time;
        EXPECT_EQ(progressCodeCleared(p, "LUNARS", c.time), c.newBest) << c.before << " then " << c.time;
        EXPECT_EQ(progressCodeBest(p, "LUNARS"), c.after) << c.before << " then " << c.time;
        // Whatever was kept reads back from the file the same.
        Progress read;
        EXPECT_EQ(readProgressText(progressText(p), &read), "");
        EXPECT_EQ(progressBest(read, 5), c.after);
        EXPECT_EQ(progressCodeBest(read, "LUNARS"), c.after);
    }
}

TEST(ProgressRules, OnlyACodeOfSixLettersKeepsATime) {
    Progress p;
    for (const char* notACode : {"", "LUNAR", "lunars", "LUNARS1", "LUN4RS"}) {
        EXPECT_FALSE(progressCodeCleared(p, notACode, 10)) << notACode;
        EXPECT_EQ(progressCodeBest(p, notACode), kNoTime) << notACode;
    }
    EXPECT_TRUE(p.codeBest.empty());
    EXPECT_FALSE(progressAny(p)) << "a made room is no point of the campaign";
}

TEST(ProgressRules, TheFurthestPointOnlyMovesOn) {
    struct Step {
        bool cleared;  // else a password typed
        int room;
        int furthest;  // after it
    };
    const Step steps[] = {
        {false, 0, 0},    // the room-select password is no point of the game
        {true, 1, 1},     {true, 2, 2},   {false, 20, 20}, {false, 5, 20},
        {true, 3, 20},    // replayed from room select
        {true, 36, 36},   {false, 36, 36}, {true, 37, 36}, {true, 0, 36},
    };
    Progress p;
    for (const Step& s : steps) {
        if (s.cleared)
            progressCleared(p, s.room, 60);
        else
            progressPassword(p, s.room);
        EXPECT_EQ(p.furthest, s.furthest) << (s.cleared ? "cleared " : "password ") << s.room;
    }
    EXPECT_EQ(progressBest(p, 37), kNoTime);
    EXPECT_EQ(progressBest(p, 0), kNoTime);
    EXPECT_TRUE(progressAny(p));
    EXPECT_FALSE(progressAny(Progress()));
}

TEST(ProgressRules, TimesAreWrittenAsTheHudShowsThem) {
    EXPECT_EQ(formatTime(0), "00:00:00");
    EXPECT_EQ(formatTime(83), "00:01:23");
    EXPECT_EQ(formatTime(3605), "01:00:05");
    EXPECT_EQ(formatTime(kLongestTime), "99:59:59");
}

// The hints of each best, the bests without hints and the days, each a line
// of its own beside the lines an older file has.
const char kWithHintsAndDays[] =
    "Pentavale progress\n"
    "Furthest=12\n"
    "Best1=00:01:23\n"
    "Best12=00:00:58\n"
    "Hints12=3\n"
    "NoHints12=00:01:40\n"
    "BestLUNARS=00:02:05\n"
    "HintsLUNARS=0\n"
    "NoHintsLUNARS=00:02:05\n"
    "Streak2026-12-30=3\n"
    "Streak2027-01-03=1\n"
    "End\n";

TEST(ProgressText, HintsAndDaysReadBackAndAnOlderFileReadsAsItIs) {
    Progress p;
    p.furthest = 12;
    p.best[0] = 83;  // from an older file: its hints not known
    progressCleared(p, 12, 100, 0);
    progressCleared(p, 12, 58, 3);
    progressCodeCleared(p, "LUNARS", 125, 0);
    for (long day : {20817L, 20818L, 20819L, 20821L}) progressDayCleared(p, day);
    EXPECT_EQ(progressText(p), kWithHintsAndDays);
    Progress read;
    ASSERT_EQ(readProgressText(kWithHintsAndDays, &read), "");
    EXPECT_EQ(progressText(read), kWithHintsAndDays);
    EXPECT_EQ(read.daysCleared, (std::set<long>{20817, 20818, 20819, 20821}));
    const RoomRecord twelve = progressRecord(read, 12);
    EXPECT_EQ(twelve.best, 58);
    EXPECT_EQ(twelve.hints, 3);
    EXPECT_EQ(twelve.noHintsBest, 100);
    // An older file: every best of hints not known, none without hints, no days.
    ASSERT_EQ(readProgressText(kWhole, &read), "");
    EXPECT_EQ(progressText(read), kWhole);
    for (int room : {1, 12}) {
        EXPECT_EQ(progressRecord(read, room).hints, kHintsUnknown);
        EXPECT_EQ(progressRecord(read, room).noHintsBest, kNoTime);
    }
    EXPECT_EQ(progressCodeRecord(read, "LUNARS").hints, kHintsUnknown);
    EXPECT_TRUE(read.daysCleared.empty());
}

TEST(ProgressText, ABrokenHintsOrStreakLineIsNoProgress) {
    struct Case {
        std::string fact;
        std::string why;
    };
    const Case cases[] = {
        {"Hints2=-1", "line 3: Hints2=-1 is not a number of hints of 0..999"},
        {"Hints2=1000", "line 3: Hints2=1000 is not a number of hints of 0..999"},
        {"Hints37=1", "line 3: Hints37 is not a room of 1..36"},
        {"NoHints2=1:00", "line 3: NoHints2=1:00 is not a time from 00:00:00 to 99:59:59"},
        {"HintsLUNARS=x", "line 3: HintsLUNARS=x is not a number of hints of 0..999"},
        {"Streak2027-02-30=1", "line 3: Streak2027-02-30 does not name a day as Streak2027-01-03"},
        {"Streak27-01-03=1", "line 3: Streak27-01-03 does not name a day as Streak2027-01-03"},
        {"Streak2027-01-03=0", "line 3: Streak2027-01-03=0 is not a number of days of 1..36525"},
        {"Streak2027-01-03=36526", "line 3: Streak2027-01-03=36526 is not a number of days of 1..36525"},
        {"Streak2027-01-03=100000", "line 3: Streak2027-01-03=100000 is not a number of days of 1..36525"},
    };
    for (const Case& c : cases) {
        Progress read;
        EXPECT_EQ(readProgressText("Pentavale progress\nFurthest=3\n" + c.fact + "\nEnd\n", &read), c.why);
    }
    Progress read;
    EXPECT_EQ(readProgressText("Pentavale progress\nFurthest=3\nHints2=1\nHints2=0\nEnd\n", &read),
              "line 4: a second Hints2 line");
    // Many long runs: the days read stay bounded.
    EXPECT_EQ(readProgressText("Pentavale progress\nFurthest=3\nStreak1900-01-01=36525\nStreak2027-01-03=1\nEnd\n",
                               &read),
              "line 4: the Streak lines count more than 36525 days");
}

// Each best keeps the hints its clearing took; the best without hints is
// kept apart, so a faster clearing with hints does not hide it.
TEST(ProgressRules, BestsWithAndWithoutHints) {
    struct Step {
        long seconds;
        int hints;
        bool newBest;
        RoomRecord after;
    };
    const Step steps[] = {
        {100, 2, true, {100, 2, kNoTime}},
        {90, 0, true, {90, 0, 90}},
        {60, 3, true, {60, 3, 90}},     // "Best 00:01:00 with 3 hints" and "00:01:30, no hints"
        {60, 5, false, {60, 3, 90}},    // as fast with more hints
        {60, 1, true, {60, 1, 90}},     // as fast with fewer
        {80, 0, false, {60, 1, 80}},    // slower, but the best without hints gets better
        {85, 0, false, {60, 1, 80}},
        {50, 0, true, {50, 0, 50}},
    };
    Progress p;
    for (const Step& s : steps) {
        const std::string what = std::to_string(s.seconds) + "s with " + std::to_string(s.hints);
        EXPECT_EQ(progressCleared(p, 5, s.seconds, s.hints), s.newBest) << what;
        EXPECT_EQ(progressCodeCleared(p, "LUNARS", s.seconds, s.hints), s.newBest) << what;
        for (const RoomRecord& r : {progressRecord(p, 5), progressCodeRecord(p, "LUNARS")}) {
            EXPECT_EQ(r.best, s.after.best) << what;
            EXPECT_EQ(r.hints, s.after.hints) << what;
            EXPECT_EQ(r.noHintsBest, s.after.noHintsBest) << what;
        }
        Progress read;
        ASSERT_EQ(readProgressText(progressText(p), &read), "");
        EXPECT_EQ(progressText(read), progressText(p)) << what;
    }
    // A best of hints not known (an older file's) takes those of a clearing as fast.
    Progress old;
    old.best[4] = 60;
    EXPECT_FALSE(progressCleared(old, 5, 60, 2));
    EXPECT_EQ(progressRecord(old, 5).hints, 2);
}

TEST(ProgressRules, DaysAreWrittenAsTheirDates) {
    EXPECT_EQ(formatDay(0), "1970-01-01");
    EXPECT_EQ(formatDay(20821), "2027-01-03");
    EXPECT_EQ(formatDay(-1), "1969-12-31");
    EXPECT_EQ(formatDay(11016), "2000-02-29");
}

}  // namespace
