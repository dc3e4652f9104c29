// The progress rules and the progress file's text: what is kept, and what a
// damaged or edited file reads as.
#include "rules/progress.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// What progressText must write for twelveReached(), byte for byte: 83 seconds are 00:01:23, 3605
// are 01:00:05 and 125 are 00:02:05. Changing one of the two means changing the other.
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
    // best is indexed from 0 and rooms count from 1, so these are rooms 1 and 12.
    p.best[0] = 83;
    p.best[11] = 3605;
    p.codeBest["LUNARS"] = 125;
    return p;
}

// Compares the furthest point, the rooms' bests and the codes' bests alone, so a test about hints,
// days or other lines needs checks of its own.
void expectSame(const Progress& got, const Progress& want, const std::string& what) {
    EXPECT_EQ(got.furthest, want.furthest) << what;
    for (int room = 1; room <= kRoomCount; ++room)
        EXPECT_EQ(got.best[room - 1], want.best[room - 1]) << what << ", room " << room;
    EXPECT_EQ(got.codeBest, want.codeBest) << what;
}

TEST(ProgressText, WrittenOneFactALineAndReadBack) {
    EXPECT_EQ(progressText(twelveReached()), kWhole);
    // Rooms without a best get no line, so empty progress is the header, the point 0 and End.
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
    // One damaged file and what must be left of it. The members with defaults come last, so that a
    // row not about hints, codes or days can stop at other.
    struct Case {
        const char* name;
        std::string text;
        // Faults are named with their line, counted from 1 with the header included, and joined by
        // "; " when there are several.
        std::string faults;  // "" when every line was understood
        int furthest;
        long best1, best2;
        // Lines of a form that is accepted but not known, such as Daily=2027-01-03, are kept here
        // as they were written; a stray line like garbage is a fault and is not.
        std::vector<std::string> other;
        // Room 1's hints and best without hints, LUNARS's record, the days.
        int hints1 = kHintsUnknown;
        long noHints1 = kNoTime;
        // In the order best, hints, best without hints; the empty default is a room never cleared.
        RoomRecord lunars = {};
        // Days are counted from 1970-01-01, so 20821 is 2027-01-03.
        std::set<long> days = {};
    };
    const std::string head = "Pentavale progress\n";
    const std::string whole = head + "Furthest=20\nBest1=00:01:23\nBest2=00:02:00\nEnd\n";
    // Repeated facts keep the better one: bests of 83 and 60 seconds give 60, points 20 and 4 give
    // 20, hints of 3 and 1 give 1. A Hints line belongs to the same room's Best line before it or,
    // if none came yet, to the one after, so 83 with 0 followed by 60 with 4 reads as 60 with 4.
    // For the same reason the hints after Best1=100:00:00 are dropped with it and not given to the
    // later Best1, which has its own 3.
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
        // The hints of each best, the bests without hints and the days.
        {"a best twice, each with its hints",
         head + "Furthest=20\nBest1=00:01:23\nHints1=0\nNoHints1=00:01:23\nBest2=00:02:00\nBest1=00:01:00\nHints1=4\n"
                "BestLUNARS=00:00:50\nHintsLUNARS=2\nBestLUNARS=00:00:50\nHintsLUNARS=1\nEnd\n",
         "", 20, 60, 120, {}, 4, 83, {50, 1, kNoTime}},
        {"a best's hints twice", head + "Furthest=20\nBest1=00:01:23\nHints1=3\nHints1=1\nBest2=00:02:00\nEnd\n", "",
         20, 83, 120, {}, 1},
        {"hints before their best", head + "Furthest=20\nHints1=2\nBest1=00:01:23\nBest2=00:02:00\nEnd\n", "", 20,
         83, 120, {}, 2},
        {"a best without hints twice",
         head + "Furthest=20\nBest1=00:01:23\nNoHints1=00:01:40\nNoHints1=00:01:30\nBest2=00:02:00\n"
                "NoHintsLUNARS=00:03:00\nNoHintsLUNARS=00:04:00\nEnd\n",
         "", 20, 83, 120, {}, kHintsUnknown, 90, {kNoTime, kHintsUnknown, 180}},
        {"streaks twice and overlapping",
         head + "Furthest=20\nBest1=00:01:23\nBest2=00:02:00\nStreak2027-01-01=2\nStreak2027-01-02=2\n"
                "Streak2027-01-01=2\nStreak2026-12-31=1\nEnd\n",
         "", 20, 83, 120, {}, kHintsUnknown, kNoTime, {}, {20818, 20819, 20820, 20821}},
        {"hints out of range", head + "Furthest=20\nBest1=00:01:23\nHints1=1000\nBest2=00:02:00\nEnd\n",
         "line 4: Hints1=1000 is not a number of hints of 0..999", 20, 83, 120, {}},
        {"hints of a best not understood",
         head + "Furthest=20\nBest1=100:00:00\nHints1=0\nBest1=00:01:23\nHints1=3\nBest2=00:02:00\nEnd\n",
         "line 3: Best1=100:00:00 is not a time from 00:00:00 to 99:59:59; line 4: Hints1 goes with a Best1 line not "
         "understood",
         20, 83, 120, {}, 3},
        {"hints of no best", head + "Furthest=20\nHints3=2\nBest1=00:01:23\nBest2=00:02:00\nHintsTOKAMA=0\nEnd\n",
         "line 3: Hints3 has no Best3 line; line 6: HintsTOKAMA has no BestTOKAMA line", 20, 83, 120, {}},
        {"a streak of no day",
         head + "Furthest=20\nStreak2027-02-30=1\nBest1=00:01:23\nBest2=00:02:00\nStreak2027-01-03=1\nEnd\n",
         "line 3: Streak2027-02-30 does not name a day as Streak2027-01-03", 20, 83, 120, {}, kHintsUnknown, kNoTime,
         {}, {20821}},
    };
    for (const Case& c : cases) {
        // Starts with other progress already in it, so a value left over from before the read
        // would show, as in the rows that expect no LUNARS record.
        Progress read = twelveReached();
        // Set to the opposite of what is expected, so the read has to write it.
        bool nothingRead = true;
        EXPECT_EQ(readProgressText(c.text, &read, &nothingRead), c.faults) << c.name;
        EXPECT_FALSE(nothingRead) << c.name;
        EXPECT_EQ(read.furthest, c.furthest) << c.name;
        EXPECT_EQ(progressBest(read, 1), c.best1) << c.name;
        EXPECT_EQ(progressBest(read, 2), c.best2) << c.name;
        EXPECT_EQ(read.other, c.other) << c.name;
        EXPECT_EQ(progressRecord(read, 1).hints, c.hints1) << c.name;
        EXPECT_EQ(progressRecord(read, 1).noHintsBest, c.noHints1) << c.name;
        const RoomRecord lunars = progressCodeRecord(read, "LUNARS");
        EXPECT_EQ(lunars.best, c.lunars.best) << c.name;
        EXPECT_EQ(lunars.hints, c.lunars.hints) << c.name;
        EXPECT_EQ(lunars.noHintsBest, c.lunars.noHintsBest) << c.name;
        EXPECT_EQ(read.daysCleared, c.days) << c.name;
        // What was kept is written back whole, and reads back clean.
        Progress again;
        // Lines that were skipped are not written back, so the second read finds no faults; hints,
        // days and unknown facts must survive the trip for the two texts to agree.
        EXPECT_EQ(readProgressText(progressText(read), &again), "") << c.name;
        EXPECT_EQ(progressText(again), progressText(read)) << c.name;
    }
}

// A file of which no line is progress reads as none, with why.
TEST(ProgressText, AFileOfNoProgressAtAllIsNone) {
    struct Case {
        std::string text;
        // Handed back in place of faults; a text with nothing but blank lines has a reason of its
        // own, "the file is empty".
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
        // The old contents must be gone as well: nothing read means empty progress, not the
        // progress that was there.
        Progress read = twelveReached();
        bool nothingRead = false;
        EXPECT_EQ(readProgressText(c.text, &read, &nothingRead), c.why) << c.text;
        EXPECT_TRUE(nothingRead) << c.text;
        expectSame(read, Progress(), c.text);
    }
}

TEST(ProgressText, TheValuesOfEachFactAreChecked) {
    const std::string head = "Pentavale progress\nFurthest=3\n";
    // A known name with a bad value is told apart from an unknown name: BestLUNARS=1:00:00 is not
    // a time, while BestLUNAR, one letter short of a code, is no fact.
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
        // A line reported as a fault must not also be kept as a newer version's fact.
        EXPECT_TRUE(read.other.empty()) << line;
    }
}

TEST(ProgressText, AFileCutAtAnyByteKeepsItsWholeLines) {
    const std::string whole = kWhole;
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        Progress read;
        // The faults are not checked, as a cut within a line may leave a piece that is named as
        // one.
        readProgressText(whole.substr(0, cut), &read);
        const Progress all = twelveReached();
        // A cut after "Furthest=1" leaves a valid smaller point, which the reader has no way to
        // tell from a whole line, so 1 is accepted besides 0 and 12.
        EXPECT_TRUE(read.furthest == 0 || read.furthest == 1 || read.furthest == 12) << cut;
        // A time has to be complete to count, so a cut best is missing and not wrong: 00:0 is
        // refused, not read as 0.
        for (int room = 1; room <= kRoomCount; ++room)
            EXPECT_TRUE(read.best[room - 1] == kNoTime || read.best[room - 1] == all.best[room - 1]) << cut;
        // At the last cut just the final line end is gone; "End" is whole and so is each fact.
        if (cut + 1 >= whole.size()) expectSame(read, all, "cut before the last line end");
    }
}

// Two copies' progress together keeps everything either made.
TEST(ProgressRules, TheMergeKeepsTheFurthestAndEachBetterBest) {
    // The second argument of the merge is the newer copy. Rooms 4 to 6 cover a best in both
    // copies, in a alone and in b alone.
    Progress a, b;
    a.furthest = 12;
    a.best[3] = 100;
    a.best[4] = 50;
    a.codeBest["LUNARS"] = 90;
    a.other = {"Daily=1", "Gems=2"};
    // Day 20820 is in both sets, so the union joins 20819 and 20820 with 20821 into one run.
    a.daysCleared = {20800, 20819, 20820};
    b.furthest = 3;
    b.best[3] = 80;
    b.best[5] = 70;
    b.codeBest["LUNARS"] = 95;
    b.codeBest["TOKAMA"] = 10;
    b.other = {"Gems=3"};
    b.daysCleared = {20820, 20821};
    // Either order must give the same results here; the choice between other lines of one name,
    // checked after the loop, depends on which copy is newer.
    for (const Progress& m : {mergeProgress(a, b), mergeProgress(b, a)}) {
        EXPECT_EQ(m.furthest, 12);
        EXPECT_EQ(progressBest(m, 4), 80);
        EXPECT_EQ(progressBest(m, 5), 50);
        EXPECT_EQ(progressBest(m, 6), 70);
        EXPECT_EQ(progressCodeBest(m, "LUNARS"), 90);
        EXPECT_EQ(progressCodeBest(m, "TOKAMA"), 10);
        EXPECT_EQ(m.other.size(), 2u);
        EXPECT_EQ(m.daysCleared, (std::set<long>{20800, 20819, 20820, 20821}));
        const std::string text = progressText(m);
        // Day 20800 stands alone and is written as 2026-12-13 with 1; 20819 to 20821 become one
        // line, 2027-01-01 with 3. The line ends in the pattern make sure both lines stand whole
        // and next to each other.
        EXPECT_NE(text.find("\nStreak2026-12-13=1\nStreak2027-01-01=3\n"), std::string::npos) << text;
    }
    EXPECT_EQ(mergeProgress(a, b).other, (std::vector<std::string>{"Gems=3", "Daily=1"})) << "the newer's line";
    // Merging with empty progress, or with itself, must change nothing in the text, so a merge can
    // be repeated.
    EXPECT_EQ(progressText(mergeProgress(a, Progress())), progressText(a));
    EXPECT_EQ(progressText(mergeProgress(a, a)), progressText(a));
}

// A best and its hints are merged as one: the shorter, or as short with
// fewer hints (hints not known count as more); the best without hints the
// shorter of both. The same for a room and for a code's room, either way.
TEST(ProgressRules, TheMergeKeepsEachBestWithItsOwnHints) {
    const long none = kNoTime;
    const int unknown = kHintsUnknown;
    struct Case {
        const char* name;
        RoomRecord older, newer, merged;
    };
    // In the first row the best comes from one copy and the best without hints from the other: 58
    // seconds beat 100 and bring their 3 hints, while 100 stays as the best without.
    const Case cases[] = {
        {"faster with hints, slower without", {58, 3, none}, {100, 0, 100}, {58, 3, 100}},
        {"as fast with fewer hints", {60, 3, none}, {60, 1, none}, {60, 1, none}},
        {"as fast, hints not known", {60, unknown, none}, {60, 2, none}, {60, 2, none}},
        {"as fast, neither's hints known", {60, unknown, none}, {60, unknown, none}, {60, unknown, none}},
        {"faster, hints not known", {60, unknown, none}, {61, 0, 61}, {60, unknown, 61}},
        {"the better without hints of each", {50, 5, 70}, {50, 5, 65}, {50, 5, 65}},
        {"only a best without hints", {none, unknown, 90}, {80, 2, none}, {80, 2, 90}},
        {"one never cleared", {90, 0, 90}, {}, {90, 0, 90}},
    };
    for (const Case& c : cases)
        for (bool swapped : {false, true}) {
            // Merging the other way round must give the same record, so a tie may not be settled
            // by which copy is newer.
            const RoomRecord& older = swapped ? c.newer : c.older;
            const RoomRecord& newer = swapped ? c.older : c.newer;
            Progress a, b;
            a.best[6] = older.best;
            a.bestHints[6] = older.hints;
            a.noHintsBest[6] = older.noHintsBest;
            b.best[6] = newer.best;
            b.bestHints[6] = newer.hints;
            b.noHintsBest[6] = newer.noHintsBest;
            // Leaves out what is not known: in the maps a missing entry plays the part that
            // kNoTime and kHintsUnknown have in the arrays.
            auto setCode = [](Progress& p, const RoomRecord& r) {
                if (r.best != kNoTime) p.codeBest["LUNARS"] = r.best;
                if (r.hints != kHintsUnknown) p.codeBestHints["LUNARS"] = r.hints;
                if (r.noHintsBest != kNoTime) p.codeNoHintsBest["LUNARS"] = r.noHintsBest;
            };
            setCode(a, older);
            setCode(b, newer);
            const Progress m = mergeProgress(a, b);
            for (const RoomRecord& r : {progressRecord(m, 7), progressCodeRecord(m, "LUNARS")}) {
                EXPECT_EQ(r.best, c.merged.best) << c.name << (swapped ? ", swapped" : "");
                EXPECT_EQ(r.hints, c.merged.hints) << c.name << (swapped ? ", swapped" : "");
                EXPECT_EQ(r.noHintsBest, c.merged.noHintsBest) << c.name << (swapped ? ", swapped" : "");
            }
            Progress read;
            // A Hints line without its Best line is a fault, so this also shows that these merges
            // leave no hints without their best.
            EXPECT_EQ(readProgressText(progressText(m), &read), "") << c.name;
            EXPECT_EQ(progressText(read), progressText(m)) << c.name;
        }
}

TEST(ProgressRules, ABestTimeIsKeptOnlyWhenBetter) {
    // One clearing of a room whose best is before. The time counts as brought into 0 to
    // kLongestTime, so -5 beats 83 as 0, while kLongestTime + 1 merely ties with kLongestTime and
    // is no new best.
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
        // kNoTime is not put in the map, since a code without a best has no entry there.
        if (c.before != kNoTime) p.codeBest["LUNARS"] = c.before;
        EXPECT_EQ(progressCleared(p, 5, c.time), c.newBest) << c.before << " then " << c.time;
        EXPECT_EQ(progressBest(p, 5), c.after) << c.before << " then " << c.time;
        EXPECT_EQ(progressCodeCleared(p, "LUNARS", c.time), c.newBest) << c.before << " then " << c.time;
        EXPECT_EQ(progressCodeBest(p, "LUNARS"), c.after) << c.before << " then " << c.time;
        // Whatever was kept reads back from the file the same.
        Progress read;
        // A best of 0 must come back as 00:00:00 and not as never cleared, and the longest as
        // 99:59:59.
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
    // Asking for a refused code's best must not add an entry for it, as the map's own [] would.
    EXPECT_TRUE(p.codeBest.empty());
    EXPECT_FALSE(progressAny(p)) << "a made room is no point of the campaign";
}

TEST(ProgressRules, TheFurthestPointOnlyMovesOn) {
    struct Step {
        bool cleared;  // else a password typed
        int room;
        int furthest;  // after it
    };
    // Password 20 jumps from 2 to 20, and neither password 5 nor clearing room 3 takes that back.
    // Rooms 37 and 0 lie outside 1 to 36 and leave the point where it was.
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
    // Both numbers were passed to progressCleared above; no time may be kept for them.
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
    // Faster but with hints: the best becomes 58 with 3, and the 100 seconds from the line before
    // stay as NoHints12=00:01:40.
    progressCleared(p, 12, 58, 3);
    progressCodeCleared(p, "LUNARS", 125, 0);
    // 20820 is left out, so the days fall into two runs: three from 2026-12-30, and 2027-01-03 by
    // itself.
    for (long day : {20817L, 20818L, 20819L, 20821L}) progressDayCleared(p, day);
    // Room 1 has no Hints1 line, as a value not known is not written.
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
    // read still held the hints and days of the file before, so this also shows that a read
    // replaces what was there.
    EXPECT_EQ(progressText(read), kWhole);
    for (int room : {1, 12}) {
        EXPECT_EQ(progressRecord(read, room).hints, kHintsUnknown);
        EXPECT_EQ(progressRecord(read, room).noHintsBest, kNoTime);
    }
    EXPECT_EQ(progressCodeRecord(read, "LUNARS").hints, kHintsUnknown);
    EXPECT_TRUE(read.daysCleared.empty());
}

TEST(ProgressText, ABrokenHintsOrStreakLineIsNamedAndSkipped) {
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
        EXPECT_EQ(readProgressText("Pentavale progress\nFurthest=3\n" + c.fact + "\nBest1=00:00:40\nEnd\n", &read),
                  c.why);
        EXPECT_EQ(read.furthest, 3) << c.fact;
        EXPECT_EQ(progressBest(read, 1), 40) << c.fact;
        EXPECT_EQ(progressRecord(read, 2).hints, kHintsUnknown) << c.fact;
        EXPECT_TRUE(read.daysCleared.empty()) << c.fact;
    }
    Progress read;
    // Hints may come before their best, so a missing best is known only when the whole text has
    // been read; each line left over is then named by itself.
    EXPECT_EQ(readProgressText("Pentavale progress\nFurthest=3\nHints2=1\nHints2=0\nEnd\n", &read),
              "line 3: Hints2 has no Best2 line; line 4: Hints2 has no Best2 line");
    // Many long runs: the days read stay bounded.
    EXPECT_EQ(readProgressText("Pentavale progress\nFurthest=3\nStreak1900-01-01=36525\nStreak2027-01-03=1\nEnd\n",
                               &read),
              "line 4: the Streak lines count more than 36525 days");
    // The run from 1900-01-01 fills the bound alone: its 36525 days end on 2000-01-01, so
    // 2027-01-03 would be one too many and is left out.
    EXPECT_EQ(read.daysCleared.size(), 36525u);
    // The same long run twice: its days count once.
    EXPECT_EQ(readProgressText("Pentavale progress\nStreak1900-01-01=36525\nStreak1900-01-01=36525\nEnd\n", &read), "");
    // The bound is on different days, not on the sum of the counts, which is 73050 here.
    EXPECT_EQ(read.daysCleared.size(), 36525u);
}

// Each best keeps the hints its clearing took; the best without hints is
// kept apart, so a faster clearing with hints does not hide it.
TEST(ProgressRules, BestsWithAndWithoutHints) {
    struct Step {
        long seconds;
        int hints;
        // True for a shorter time, or the same time with fewer hints. A better time without hints
        // does not count by itself, as 80 with 0 after 60 with 1 shows.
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
    // Learning the hints of a best already kept is no new best.
    EXPECT_FALSE(progressCleared(old, 5, 60, 2));
    EXPECT_EQ(progressRecord(old, 5).hints, 2);
}

TEST(ProgressRules, DaysAreWrittenAsTheirDates) {
    EXPECT_EQ(formatDay(0), "1970-01-01");
    EXPECT_EQ(formatDay(20821), "2027-01-03");
    EXPECT_EQ(formatDay(-1), "1969-12-31");
    // 2000 is a leap year although it ends a century, as 400 divides it: its first day is 10957,
    // and 59 days later comes February 29.
    EXPECT_EQ(formatDay(11016), "2000-02-29");
}

}  // namespace
