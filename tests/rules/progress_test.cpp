// The progress rules and the progress file's text: what is kept, and what a
// damaged or edited file reads as.
#include "rules/progress.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

// A flawed file keeps every line that can be read: harmless flaws read as
// a person would expect, a line not understood is named and skipped.
TEST(ProgressText, AFlawedFileKeepsWhatItCan) {
    struct Case {
        const char* name;
        std::string text;
        std::string faults;  // "" when every line was understood
        int furthest;
        long best1, best2;
        std::vector<std::string> other;
    };
    const std::string head = "Pentavale progress\n";
    const std::string whole = head + "Furthest=20\nBest1=00:01:23\nBest2=00:02:00\nEnd\n";
    const Case cases[] = {
        {"byte-order mark", "\xef\xbb\xbf" + whole, "", 20, 83, 120, {}},
        {"trailing space", head + "Furthest=20 \nBest1=00:01:23\t\nBest2=00:02:00\nEnd  \n", "", 20, 83, 120, {}},
        {"no final line end", head + "Furthest=20\nBest1=00:01:23\nBest2=00:02:00\nEnd", "", 20, 83, 120, {}},
        {"Windows line ends", "Pentavale progress\r\nFurthest=20\r\nBest1=00:01:23\r\nBest2=00:02:00\r\nEnd\r\n", "",
         20, 83, 120, {}},
        {"a best twice", head + "Furthest=20\nBest1=00:01:23\nBest1=00:01:00\nBest2=00:02:00\nEnd\n", "", 20, 60,
         120, {}},
        {"the furthest twice", head + "Furthest=20\nFurthest=4\nBest1=00:01:23\nBest2=00:02:00\nEnd\n", "", 20, 83,
         120, {}},
        {"a line after End", head + "Furthest=20\nBest1=00:01:23\nEnd\nBest2=00:02:00\n", "", 20, 83, 120, {}},
        {"no header", "Furthest=20\nBest1=00:01:23\nBest2=00:02:00\nEnd\n", "", 20, 83, 120, {}},
        {"no End", head + "Furthest=20\nBest1=00:01:23\nBest2=00:02:00\n", "", 20, 83, 120, {}},
        {"a newer version's fact", head + "Furthest=20\nDaily=2027-01-03\nBest1=00:01:23\nBest2=00:02:00\nEnd\n", "",
         20, 83, 120, {"Daily=2027-01-03"}},
        {"a time out of range", head + "Furthest=20\nBest1=100:00:00\nBest2=00:02:00\nEnd\n",
         "line 3: Best1=100:00:00 is not a time from 00:00:00 to 99:59:59", 20, kNoTime, 120, {}},
        {"a point out of range", head + "Furthest=37\nBest1=00:01:23\nBest2=00:02:00\nEnd\n",
         "line 2: Furthest=37 is not a point of 0..36", 0, 83, 120, {}},
        {"a room out of range", head + "Furthest=20\nBest37=00:00:10\nBest1=00:01:23\nBest2=00:02:00\nEnd\n",
         "line 3: Best37 is not a room of 1..36", 20, 83, 120, {}},
        {"a NUL in a line", head + "Furthest=20\n" + std::string("Best1=00:01:23\0\n", 16) + "Best2=00:02:00\nEnd\n",
         "line 3: Best1=00:01:23\\0 is not a time from 00:00:00 to 99:59:59", 20, kNoTime, 120, {}},
        {"a stray line", head + "Furthest=20\ngarbage\x1b[2J\nBest1=00:01:23\nBest2=00:02:00\nEnd\n",
         "line 3: \"garbage\\x1b[2J\" is no fact of progress", 20, 83, 120, {}},
        {"cut within a line", head + "Furthest=20\nBest1=00:01:23\nBest2=00:0",
         "line 4: Best2=00:0 is not a time from 00:00:00 to 99:59:59", 20, 83, kNoTime, {}},
    };
    for (const Case& c : cases) {
        Progress read = twelveReached();
        bool nothingRead = true;
        EXPECT_EQ(readProgressText(c.text, &read, &nothingRead), c.faults) << c.name;
        EXPECT_FALSE(nothingRead) << c.name;
        EXPECT_EQ(read.furthest, c.furthest) << c.name;
        EXPECT_EQ(progressBest(read, 1), c.best1) << c.name;
        EXPECT_EQ(progressBest(read, 2), c.best2) << c.name;
        EXPECT_EQ(read.other, c.other) << c.name;
        // What was kept is written back whole, and reads back clean.
        Progress again;
        EXPECT_EQ(readProgressText(progressText(read), &again), "") << c.name;
        EXPECT_EQ(progressText(again), progressText(read)) << c.name;
    }
}

// A file of which no line is progress reads as none, with why.
TEST(ProgressText, AFileOfNoProgressAtAllIsNone) {
    struct Case {
        std::string text;
        std::string why;
    };
    const std::string head = "Pentavale progress\n";
    const Case cases[] = {
        {"", "the file is empty"},
        {"\n\n", "the file is empty"},
        {"\x7f" "ELF\x02\x01\x01\n", "line 1: \"\\x7fELF\\x02\\x01\\x01\" is no fact of progress"},
        {"Best-2=00:00:10\nBestlunars=00:00:10\n",
         "line 1: \"Best-2=00:00:10\" is no fact of progress; line 2: \"Bestlunars=00:00:10\" is no fact of progress"},
    };
    for (const Case& c : cases) {
        Progress read = twelveReached();
        bool nothingRead = false;
        EXPECT_EQ(readProgressText(c.text, &read, &nothingRead), c.why) << c.text;
        EXPECT_TRUE(nothingRead) << c.text;
        expectSame(read, Progress(), c.text);
    }
}

TEST(ProgressText, TheValuesOfEachFactAreChecked) {
    const std::string head = "Pentavale progress\nFurthest=3\n";
    const std::pair<std::string, std::string> cases[] = {
        {"Furthest=-1", "line 3: Furthest=-1 is not a point of 0..36"},
        {"Furthest=99999999999999999999", "line 3: Furthest=99999999999999999999 is not a point of 0..36"},
        {"Furthest=", "line 3: Furthest= is not a point of 0..36"},
        {"Best0=00:00:10", "line 3: Best0 is not a room of 1..36"},
        {"Best2=-00:00:10", "line 3: Best2=-00:00:10 is not a time from 00:00:00 to 99:59:59"},
        {"Best2=00:60:00", "line 3: Best2=00:60:00 is not a time from 00:00:00 to 99:59:59"},
        {"Best2=00:00:75", "line 3: Best2=00:00:75 is not a time from 00:00:00 to 99:59:59"},
        {"Best2=83", "line 3: Best2=83 is not a time from 00:00:00 to 99:59:59"},
        {"BestLUNAR=00:00:10", "line 3: \"BestLUNAR=00:00:10\" is no fact of progress"},
        {"BestLUNARS=1:00:00", "line 3: BestLUNARS=1:00:00 is not a time from 00:00:00 to 99:59:59"},
        {"Best=00:00:10", "line 3: \"Best=00:00:10\" is no fact of progress"},
        {"Some key=1", "line 3: \"Some key=1\" is no fact of progress"},
    };
    for (const auto& [line, why] : cases) {
        Progress read;
        EXPECT_EQ(readProgressText(head + line + "\nEnd\n", &read), why) << line;
        EXPECT_EQ(read.furthest, 3) << line;
        EXPECT_TRUE(read.other.empty()) << line;
    }
}

TEST(ProgressText, AFileCutAtAnyByteKeepsItsWholeLines) {
    const std::string whole = kWhole;
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        Progress read;
        readProgressText(whole.substr(0, cut), &read);
        const Progress all = twelveReached();
        EXPECT_TRUE(read.furthest == 0 || read.furthest == 1 || read.furthest == 12) << cut;
        for (int room = 1; room <= kRoomCount; ++room)
            EXPECT_TRUE(read.best[room - 1] == kNoTime || read.best[room - 1] == all.best[room - 1]) << cut;
        if (cut + 1 >= whole.size()) expectSame(read, all, "cut before the last line end");
    }
}

// Two copies' progress together keeps everything either made.
TEST(ProgressRules, TheMergeKeepsTheFurthestAndEachBetterBest) {
    Progress a, b;
    a.furthest = 12;
    a.best[3] = 100;
    a.best[4] = 50;
    a.codeBest["LUNARS"] = 90;
    a.other = {"Daily=1", "Streak=2"};
    b.furthest = 3;
    b.best[3] = 80;
    b.best[5] = 70;
    b.codeBest["LUNARS"] = 95;
    b.codeBest["TOKAMA"] = 10;
    b.other = {"Streak=3"};
    for (const Progress& m : {mergeProgress(a, b), mergeProgress(b, a)}) {
        EXPECT_EQ(m.furthest, 12);
        EXPECT_EQ(progressBest(m, 4), 80);
        EXPECT_EQ(progressBest(m, 5), 50);
        EXPECT_EQ(progressBest(m, 6), 70);
        EXPECT_EQ(progressCodeBest(m, "LUNARS"), 90);
        EXPECT_EQ(progressCodeBest(m, "TOKAMA"), 10);
        EXPECT_EQ(m.other.size(), 2u);
    }
    EXPECT_EQ(mergeProgress(a, b).other, (std::vector<std::string>{"Streak=3", "Daily=1"})) << "the newer's line";
    EXPECT_EQ(progressText(mergeProgress(a, Progress())), progressText(a));
    EXPECT_EQ(progressText(mergeProgress(a, a)), progressText(a));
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

}  // namespace
