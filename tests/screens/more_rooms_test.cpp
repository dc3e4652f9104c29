// More Rooms: each entry makes its room and plays it, a code typed on the
// letter grid makes that code's room, and the ways back.
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "rules/generator.h"
#include "screens/front_end.h"
#include "screens_fixture.h"
#include "shell/made_room.h"
#include "shell/played_room.h"
#include "shell/globals.h"
#include "rules/progress.h"

namespace {

class MoreRoomsTest : public ScreenTest {
protected:
    void TearDown() override {
        playCampaign();
        ScreenTest::TearDown();
    }
    // The start of the made room played next.
    Board played() {
        EXPECT_EQ(playedRoom().kind, RoomKind::made);
        return playedRoom().start;
    }
    static bool sameRoom(const Board& a, const Board& b) {
        return std::memcmp(a.cell, b.cell, sizeof a.cell) == 0;
    }
};

// Presses that walk the letter cursor from A to `letter` and type it.
void typeCode(Harness& h, int frame, const std::string& code) {
    int row = 0, column = 0;
    for (char letter : code) {
        const int r = (letter - 'A') / 7, c = (letter - 'A') % 7;
        for (; column > c; --column) h.press(frame, button::left);
        for (; row > r; --row) h.press(frame, button::up);
        for (; row < r; ++row) h.press(frame, button::down);
        for (; column < c; ++column) h.press(frame, button::right);
        h.press(frame++, button::a);
    }
}

TEST_F(MoreRoomsTest, ATypedCodeMakesItsRoomAndPlaysIt) {
    Harness h;
    for (int i = 0; i < 4; i++) h.press(1, button::down);  // to "Type a code"
    h.press(1, button::a);
    typeCode(h, 2, "PENTAV");
    h.run(moreRoomsScreen, moreRooms, 200);
    EXPECT_EQ(h.stateAfter(), game);
    ASSERT_EQ(playedRoom().kind, RoomKind::made);
    EXPECT_EQ(playedRoom().code, "PENTAV");
    EXPECT_EQ(playedRoom().number, kMadeRoom) << "its walls alone decide its area";
    EXPECT_TRUE(sameRoom(played(), makeRoom("PENTAV").board));
    EXPECT_EQ(h.log(), "") << "the debug log has no lines of this screen";
}

// L takes the last letter of a code back; the code is made once six stand.
TEST_F(MoreRoomsTest, LTakesTheLastLetterOfACodeBack) {
    Harness h;
    for (int i = 0; i < 4; i++) h.press(1, button::down);  // to "Type a code"
    h.press(1, button::a);
    typeCode(h, 2, "PENTX");  // five letters, the cursor ends on X
    h.press(7, button::l);
    h.press(8, {button::up, button::up, button::up, button::left, button::left, button::a});  // A
    h.press(9, {button::down, button::down, button::down, button::a});                         // V
    h.run(moreRoomsScreen, moreRooms, 200);
    EXPECT_EQ(h.stateAfter(), game);
    ASSERT_EQ(playedRoom().kind, RoomKind::made);
    EXPECT_EQ(playedRoom().code, "PENTAV");
}

TEST_F(MoreRoomsTest, EachEntryMakesARoomOfItsOwn) {
    for (int entry = 0; entry < 4; entry++) {
        const std::string before = dayCode(int64_t(time(nullptr)));
        Harness h;
        for (int i = 0; i < entry; i++) h.press(1, button::down);
        h.press(1, button::a);
        h.run(moreRoomsScreen, moreRooms, 200);
        ASSERT_EQ(h.stateAfter(), game) << "entry " << entry;
        ASSERT_EQ(playedRoom().kind, RoomKind::made);
        const std::string code = playedRoom().code;
        if (entry == 0)  // the day's code, unless midnight came in between
            EXPECT_TRUE(code == before || code == dayCode(int64_t(time(nullptr)))) << code;
        else
            EXPECT_EQ(codeDifficulty(code), Difficulty(entry - 1)) << code;
        EXPECT_TRUE(sameRoom(played(), makeRoom(code).board)) << code;
        playCampaign();
    }
}

// A link that names a room: More Rooms makes it and plays it at once.
TEST_F(MoreRoomsTest, ARoomAskedForIsPlayedAtOnce) {
    askForRoom("BLOCKS");
    Harness h;
    EXPECT_LE(h.run(moreRoomsScreen, moreRooms, 200), 30);
    EXPECT_EQ(h.stateAfter(), game);
    ASSERT_EQ(playedRoom().kind, RoomKind::made);
    EXPECT_EQ(playedRoom().code, "BLOCKS");
    EXPECT_EQ(takeAskedRoom(), "");
}

// B on the letter grid goes back to the entries, where B leaves; SELECT
// leaves from either.
TEST_F(MoreRoomsTest, BackFromTheGridAndTheEntries) {
    struct Case {
        std::vector<int> presses;
        int state;
    };
    const Case cases[] = {
        {{button::a, button::a, button::b}, Harness::kStopped},  // two letters typed, back
        {{button::a, button::a, button::b, button::b}, titleScreen},
        {{button::a, button::select}, titleScreen},
    };
    for (int back : {button::b, button::select}) {  // from the entries
        Harness h;
        h.press(1, back);
        h.run(moreRoomsScreen, moreRooms, 20);
        EXPECT_EQ(h.stateAfter(), titleScreen);
    }
    for (const Case& c : cases) {
        Harness h;
        h.press(1, {button::down, button::down, button::down, button::down, button::a});  // to the grid
        int frame = 2;
        for (int b : c.presses) h.press(frame++, b);
        h.run(moreRoomsScreen, moreRooms, 20);
        EXPECT_EQ(h.stateAfter(), c.state) << c.presses.size() << " presses";
        EXPECT_EQ(playedRoom().kind, RoomKind::campaign);
    }
}

// The past week's rooms: the entry lists yesterday and the six days before;
// one chosen is played as that day's room, for its best and not the streak,
// and B goes back to the entries.
TEST_F(MoreRoomsTest, APastDaysRoomIsPlayedForItsBestOnly) {
    const long today = long(dayOfTime(int64_t(time(nullptr))));
    for (int daysAgo : {1, 3, 7}) {
        Harness h;
        h.press(1, {button::down, button::down, button::down, button::down, button::down, button::a});
        for (int i = 1; i < daysAgo; i++) h.press(2, button::down);
        h.press(3, button::a);
        h.run(moreRoomsScreen, moreRooms, 200);
        ASSERT_EQ(h.stateAfter(), game) << daysAgo;
        ASSERT_EQ(playedRoom().kind, RoomKind::made);
        // The day's room of that day, unless midnight came in between.
        const std::string code = playedRoom().code;
        EXPECT_TRUE(code == dayCode(int64_t(today - daysAgo) * 86400) ||
                    code == dayCode(int64_t(today + 1 - daysAgo) * 86400))
            << code;
        EXPECT_EQ(playedRoom().day, kNoDay) << "a past day's room counts for no streak";
        playCampaign();
    }
    Harness h;
    h.press(1, {button::down, button::down, button::down, button::down, button::down, button::a});
    h.press(2, button::b);
    h.press(3, button::b);
    h.run(moreRoomsScreen, moreRooms, 20);
    EXPECT_EQ(h.stateAfter(), titleScreen);
    EXPECT_EQ(playedRoom().kind, RoomKind::campaign);
}

// Today's room chosen today counts for today's streak, however late it is
// cleared; Statistics is the entry under the past days, and leads back here.
TEST_F(MoreRoomsTest, TheDaysRoomCountsForTheStreakAndStatisticsIsAnEntry) {
    const long today = long(dayOfTime(int64_t(time(nullptr))));
    Harness h;
    h.press(1, button::a);
    h.run(moreRoomsScreen, moreRooms, 200);
    ASSERT_EQ(h.stateAfter(), game);
    EXPECT_TRUE(playedRoom().day == today || playedRoom().day == today + 1) << playedRoom().day;
    playCampaign();

    Harness s;
    for (int i = 0; i < 6; i++) s.press(1, button::down);
    s.press(1, button::a);
    s.run(moreRoomsScreen, moreRooms, 20);
    EXPECT_EQ(s.stateAfter(), statistics);
    for (int b : {button::a, button::b}) {
        Harness back;
        back.press(1, b);
        back.run(statisticsScreen, statistics, 20);
        EXPECT_EQ(back.stateAfter(), moreRooms);
    }
}

}  // namespace
