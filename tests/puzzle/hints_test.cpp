// L and R on the play screen through the headless harness: the hint's marks,
// the hand sent onto the block, the count of ways in the HUD, how long each
// shows, and a room that cannot be filled.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/data_layout.h"
#include "platform/platform.h"
#include "puzzle/board.h"
#include "puzzle/board_draw.h"
#include "puzzle/hand.h"
#include "puzzle/hints.h"
#include "puzzle/puzzle_screens.h"
#include "puzzle_fixture.h"
#include "rules/data_file.h"
#include "rules/hint_lists.h"
#include "room_pictures.h"
#include "shell/globals.h"

namespace {

constexpr int kLevel = 46;

// What showed after each frame.
struct Seen {
    bool marks = false;
    Hint hint;
    std::string note;
    Cell hand;
    bool handHidden = false;
};

class HintsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory("levels");
        writeRoom(kCorridor);
        currentLevel = kLevel;
    }
    void TearDown() override { currentLevel = 0; }
    void writeRoom(const std::vector<std::string>& rows) {
        scratch.write("levels/level" + std::to_string(kLevel) + ".lev", levelFile(rows));
    }
    // Runs the room for `frames` frames, keeping what showed after each.
    void run(Harness& h, int frames) {
        seen.clear();
        h.onFrame([this](int) {
            finishHintsListing();  // the room's ways are listed within its first frame
            Seen s;
            s.marks = shownHint() != nullptr;
            if (s.marks) s.hint = *shownHint();
            s.note = hudNote;
            s.hand = {hand.getX(), hand.getY()};
            s.handHidden = hand.isHidden();
            seen.push_back(s);
        });
        h.run(Game, game, frames);
    }
    int framesWith(bool Seen::*shown) const {
        return int(std::count_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.*shown; }));
    }
    ScratchDir scratch{"levels"};
    std::vector<Seen> seen;
};

TEST_F(HintsTest, LShowsAPlaceAndSendsTheHandOntoTheBlock) {
    Harness h;
    h.press(1, button::l);
    run(h, 80);
    ASSERT_TRUE(seen[1].marks) << "answered in the frame of the press";
    EXPECT_FALSE(seen[0].marks);
    const Hint& hint = seen[1].hint;
    EXPECT_EQ(hint.kind, Hint::place);
    EXPECT_EQ(framesWith(&Seen::marks), kHintFrames);
    EXPECT_FALSE(seen[1 + kHintFrames].marks);
    // The place is in the corridor, as long as the block.
    Cells lying;
    for (int x = 0; x < kBoardWidth; x++)
        if (kCorridor[5][x] - '0' == hint.block) lying.insert({x, 5});
    ASSERT_FALSE(lying.empty());
    EXPECT_EQ(hint.cells.size(), lying.size());
    for (const pv::Cell& c : hint.cells) EXPECT_TRUE(c.y == 2 && c.x >= 1 && c.x <= 7);
    EXPECT_TRUE(lying.count(seen[1].hand)) << "the hand is on the block";
    EXPECT_FALSE(seen[1].handHidden);
    EXPECT_EQ(std::count(h.audio().begin(), h.audio().end(), "sound:hint"), 1);
    // Nothing of the room changed, and A now takes the block.
    EXPECT_FALSE(holdingBlock);
    for (int y = 0; y < int(kCorridor.size()); y++)
        for (int x = 0; x < kBoardWidth; x++)
            EXPECT_EQ(board[kRoomLayer][x][y], pictureCell(kCorridor, x, y));
}

TEST_F(HintsTest, RShowsTheWaysLeftInTheHudForAWhile) {
    Harness h;
    h.press(1, button::r);
    run(h, 100);
    EXPECT_EQ(seen[0].note, "");
    EXPECT_EQ(seen[1].note, "Ways Left: 6");
    EXPECT_EQ(seen[kWaysFrames].note, "Ways Left: 6");
    EXPECT_EQ(seen[kWaysFrames + 1].note, "");
    EXPECT_EQ(std::count(h.audio().begin(), h.audio().end(), "sound:hint"), 0);
    EXPECT_EQ(hudNote, std::string()) << "gone when the screen ends";
}

// The one-cell block carried to the corridor's end leaves two ways; taken
// up again it is free and all six are back.
TEST_F(HintsTest, RCountsTheWaysThatKeepTheBlocksPutIntoTheArea) {
    Harness h;
    int f = 1;
    for (int i = 0; i < 3; i++) h.press(f++, button::upLeft);  // the hand from (10, 8)
    for (int i = 0; i < 5; i++) h.press(f++, button::left);    // to (2, 5)
    h.press(f++, button::a);
    h.press(f++, button::upLeft);  // the block from (2, 5) to (1, 2)
    h.press(f++, button::up);
    h.press(f++, button::up);
    h.press(f++, button::a);
    const int put = f;
    h.press(f++, button::r);
    h.press(f++, button::a);
    const int taken = f;
    h.press(f++, button::r);
    run(h, f + 1);
    EXPECT_EQ(board[kRoomLayer][1][2], 0);
    EXPECT_EQ(board[kHeldLayer][1][2], 1);
    EXPECT_EQ(seen[put].note, "Ways Left: 2");
    EXPECT_EQ(seen[taken].note, "Ways Left: 6");
}

TEST_F(HintsTest, WithABlockHeldLShowsItsPlace) {
    Harness h;
    h.press(1, button::l);
    h.press(2, button::a);
    h.press(3, button::l);
    run(h, 10);
    ASSERT_TRUE(holdingBlock);
    ASSERT_TRUE(seen[3].marks);
    Cells held = cellsOf(kHeldLayer);
    EXPECT_EQ(seen[3].hint.kind, Hint::place);
    EXPECT_EQ(seen[3].hint.block, board[kHeldLayer][held.begin()->first][held.begin()->second]);
    EXPECT_EQ(seen[3].hint.cells.size(), held.size());
    EXPECT_TRUE(seen[3].handHidden);
    EXPECT_EQ(seen[3].hand, seen[2].hand);
}

// The two-cell block starts in the corridor at (4, 2) and (5, 2): the long
// block fits nowhere. L points it out for taking out; R says there is no way.
TEST_F(HintsTest, LPointsOutABlockToTakeOutWhenNoWayKeepsThem) {
    std::vector<std::string> rows = kCorridor;
    rows[2] = "#...22..#...........";
    rows[5] = "..1......3333.......";
    writeRoom(rows);
    Harness h;
    h.press(1, {button::l, button::r});
    run(h, 5);
    ASSERT_TRUE(seen[1].marks);
    EXPECT_EQ(seen[1].hint.kind, Hint::takeOut);
    EXPECT_EQ(seen[1].hint.blocks, std::vector<int>{2});
    EXPECT_EQ(seen[1].hint.cells, (pv::Shape{{4, 2}, {5, 2}}));
    EXPECT_TRUE(seen[1].hand == Cell(4, 2) || seen[1].hand == Cell(5, 2));
    EXPECT_EQ(seen[1].note, "Ways Left: 0");
}

TEST_F(HintsTest, ARoomItsBlocksCannotFillHasNoHint) {
    std::vector<std::string> rows = kCorridor;
    rows[5] = "..1..22..333........";
    writeRoom(rows);
    Harness h;
    h.press(1, {button::l, button::r});
    run(h, 5);
    EXPECT_EQ(framesWith(&Seen::marks), 0);
    EXPECT_EQ(seen[1].note, "Ways Left: 0");
    EXPECT_EQ(seen[1].hand, Cell(kHandStartX, kHandStartY));
    EXPECT_EQ(std::count(h.audio().begin(), h.audio().end(), "sound:error"), 1);
}

TEST_F(HintsTest, StartTakesTheMarksAndTheCountAway) {
    Harness h;
    h.press(1, {button::l, button::r});
    h.press(3, button::start);
    run(h, 5);
    EXPECT_TRUE(seen[2].marks);
    EXPECT_EQ(seen[2].note, "Ways Left: 6");
    EXPECT_FALSE(seen[3].marks);
    EXPECT_EQ(seen[3].note, "");
}

// L and R in the same frame as the drop that fills the corridor, before it
// and after it: the room is cleared, nothing is hinted and nothing refused.
TEST_F(HintsTest, LAndRWithTheDropThatFillsTheRoom) {
    std::vector<std::string> rows = kCorridor;
    rows[2] = "#.223333#...........";
    rows[5] = "....................";
    rows.resize(9, std::string(20, '.'));
    rows[8][kHandStartX] = '1';  // under the hand
    writeRoom(rows);
    const std::vector<int> orders[] = {
        {button::a, button::l, button::r},
        {button::l, button::r, button::a},
        {button::r, button::a, button::l},
    };
    for (const auto& last : orders) {
        Harness h;
        int f = 1;
        h.press(f++, button::a);
        for (int i = 0; i < 6; i++) h.press(f++, button::upLeft);  // (10, 8) to (4, 2)
        for (int i = 0; i < 3; i++) h.press(f++, button::left);
        for (int b : last) h.press(f, b);
        run(h, f + 5);
        EXPECT_EQ(h.stateAfter(), stageClear);
        EXPECT_EQ(int(seen.size()), f + 1) << "the room ends with the drop's frame";
        EXPECT_EQ(framesWith(&Seen::marks), 0);
        EXPECT_EQ(std::count(h.audio().begin(), h.audio().end(), "sound:error"), 0);
        EXPECT_EQ(std::count(h.audio().begin(), h.audio().end(), "sound:hint"), 0);
    }
}

// The hints a clearing took, as its best keeps them: each L that marked and
// each R that counted, across a restart (the clock runs on too); an L with
// nothing to show is none, and a room entered again starts from 0.
TEST_F(HintsTest, TheHintsShownAreCountedSinceTheRoomWasEntered) {
    {
        Harness h;
        h.press(1, {button::l, button::r});
        h.press(3, button::start);
        h.press(4, button::r);
        run(h, 6);
        EXPECT_EQ(hintsUsed(), 3);
    }
    {
        Harness h;
        run(h, 2);
        EXPECT_EQ(hintsUsed(), 0);
    }
    std::vector<std::string> rows = kCorridor;
    rows[5] = "..1..22..333........";
    writeRoom(rows);
    Harness h;
    h.press(1, {button::l, button::r});  // no hint to show, but a count of 0 ways
    run(h, 3);
    EXPECT_EQ(hintsUsed(), 1);
}

TEST(WaysText, CountsUpTo999) {
    const struct {
        long long ways;
        const char* text;
    } cases[] = {{0, "Ways Left: 0"}, {1, "Ways Left: 1"}, {999, "Ways Left: 999"}, {1000, "Ways Left: 999+"},
                 {129168, "Ways Left: 999+"}};
    for (const auto& c : cases) {
        char text[32];
        formatWaysText(text, sizeof text, c.ways);
        EXPECT_STREQ(text, c.text);
    }
}

}  // namespace

namespace {

// Room 36's ways come from the data folder's lists file, taken in the
// frames' slices once the road to it starts, with nothing said.
TEST(ShippedHints, RoomTakenFromTheDataFolder) {
    ScratchDir scratch;
    listHintsOnWorker(false);
    testing::internal::CaptureStderr();
    prepareHints(36);
    finishHintsListing();
    EXPECT_TRUE(waysListed(36));
    releaseHints();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The page fetches the file after its first frame: a road that starts while
// it is on its way lists the room as ever and says nothing; the first road
// after it has landed takes it, and one after a fetch that failed says so.
TEST(ShippedHints, FileOnItsWayIsWaitedForQuietly) {
    ScratchDir scratch;
    listHintsOnWorker(false);
    testing::internal::CaptureStderr();
    platformPretendOnItsWay(kHintListsFile);
    prepareHints(36);
    EXPECT_FALSE(waysListed(36)) << "listed in the slices, as without the file";
    prepareHints(35);
    finishHintsListing();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    testing::internal::CaptureStderr();
    platformPretendOnItsWay(nullptr);
    prepareHints(36);
    finishHintsListing();
    EXPECT_TRUE(waysListed(36));
    releaseHints();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    testing::internal::CaptureStderr();
    platformPretendOnItsWay(kHintListsFile);
    prepareHints(34);
    std::filesystem::remove(scratch.path() + "/" + kHintListsFile);  // the fetch failed
    platformPretendOnItsWay(nullptr);
    prepareHints(35);
    releaseHints();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind(std::string("pentavale: the hint lists ") + kHintListsFile + " cannot be used (", 0), 0u)
        << said;
}

// A damaged file, then (the road started again) a missing one: each said
// on one "pentavale:" line, and the room listed in the frames as any other.
TEST(ShippedHints, DamagedOrMissingFileFallsBackToListing) {
    std::string text;
    {
        ScratchDir whole;
        ASSERT_EQ(readDataFile(kHintListsFile, &text, nullptr, kHintListsLimit), FileOpen::ok);
    }
    ScratchDir scratch{kHintListsFile};
    scratch.write(kHintListsFile, text.substr(0, text.size() / 2));
    listHintsOnWorker(false);
    testing::internal::CaptureStderr();
    prepareHints(36);
    EXPECT_FALSE(waysListed(36)) << "nothing taken from a file cut short";
    prepareHints(35);
    finishHintsListing();
    EXPECT_TRUE(waysListed(35));
    prepareHints(36);
    finishHintsListing();
    EXPECT_TRUE(waysListed(36));
    releaseHints();
    std::filesystem::remove(scratch.path() + "/" + kHintListsFile);
    prepareHints(36);
    EXPECT_FALSE(waysListed(36));
    releaseHints();
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string line = std::string("pentavale: the hint lists ") + kHintListsFile + " cannot be used (";
    EXPECT_EQ(said.rfind(line, 0), 0u) << said;
    EXPECT_NE(said.find("\n" + line), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
}

}  // namespace
