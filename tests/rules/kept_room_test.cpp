// The room in progress: its text read back as written, damaged texts read as
// no room, and a kept room played on only from the start it fits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/buttons.h"
#include "rules/generator.h"
#include "rules/kept_room.h"
#include "rules_fixture.h"

namespace {

// Room 3 drawn small, with block 5 moved one cell right and block 6 held.
class KeptRoomTest : public RulesTest {
protected:
    // The start is copied before any input, so b and start differ from here on by exactly what is
    // played. Block 5 is one cell under the hand's first place: it is picked up, carried one cell
    // right and put down, which makes the single move in play.
    void SetUp() override {
        putCells(kRoomLayer, shapeAt({"###", "#.#", "###"}, 1, 2), -1);
        b.cell[kRoomLayer][kHandStartX][kHandStartY] = 5;
        putCells(kRoomLayer, shapeAt({"##"}, 12, 12), 6);
        start = b;
        playStart(play, b, 3);
        playPress(play, b, button::a);
        playPress(play, b, button::right);
        playHeld(play, b, {});
        playPress(play, b, button::a);
        // The touch takes block 6 at (12, 12) and drags it to (14, 14) with no end of the touch
        // sent, so the block is still held and adds no move.
        playTouch(play, b, touchOnCell(TouchPhase::down, 12, 12));
        playTouch(play, b, touchOnCell(TouchPhase::moved, 14, 14));
    }
    // Room 3 of the campaign, or the same start made from a code as the
    // room of a day (its streak day goes with it).
    PlayedRoom roomOf(const std::string& code) const {
        // An empty code stands for the campaign room; the tests loop over codes and branch on this
        // same test.
        if (code.empty()) return campaignRoom(3);
        MadeRoom made;
        made.code = code;
        made.board = start;
        return madeRoom(made, 20820);
    }
    // The board before the first move: the start given to made rooms, and what a kept room is
    // resumed on and undone back to.
    Board start;
    PlayState play;
};

TEST_F(KeptRoomTest, TheTextReadsBackAsWrittenWithTheHeldBlockWhereItLay) {
    for (const std::string code : {"", "LUNARS"}) {
        SCOPED_TRACE(code);
        KeptRoom kept = keptRoomOf(roomOf(code), b, play, 83);
        // Set to something other than 0, so a count lost in writing or reading shows up.
        kept.hints = 2;
        EXPECT_EQ(kept.now.cell[kRoomLayer][12][12], 6) << "the held block kept where it was taken from";
        KeptRoom read;
        bool inProgress = false;
        ASSERT_EQ(readKeptRoomText(keptRoomText(kept), &read, &inProgress), "");
        EXPECT_TRUE(inProgress);
        EXPECT_EQ(read.room.kind, code.empty() ? RoomKind::campaign : RoomKind::made);
        EXPECT_EQ(read.room.number, code.empty() ? 3 : kMadeRoom);
        EXPECT_EQ(read.room.code, code);
        EXPECT_EQ(read.seconds, 83);
        EXPECT_EQ(read.hints, 2);
        EXPECT_EQ(read.room.day, code.empty() ? kNoDay : 20820);
        // One move only: block 5 put down. Block 6 is still in the hand and is kept as lying at
        // its old cells.
        EXPECT_EQ(read.moves, kept.moves);
        EXPECT_EQ(read.moves.size(), 1u);
        EXPECT_EQ(std::memcmp(read.now.cell, kept.now.cell, sizeof read.now.cell), 0);
        // A campaign room's text has no Start rows, only its number, so there is no start to
        // compare for it.
        if (!code.empty()) {
            EXPECT_EQ(std::memcmp(read.room.start.cell, start.cell, sizeof start.cell), 0);
        }
        // Played on from the start: as kept, and its move undoes to the start.
        Board again = start;
        // The order matters: play begins on the untouched start, then resuming brings in the kept
        // cells, hand and moves.
        PlayState on;
        playStart(on, again, 3);
        ASSERT_TRUE(resumeKeptRoom(read, again, on));
        EXPECT_EQ(again.cell[kRoomLayer][kHandStartX + 1][kHandStartY], 5);
        EXPECT_EQ(Cell(on.handX, on.handY), Cell(read.handX, read.handY));
        EXPECT_EQ(playUndo(on, again), PlayEvent::undone);
        EXPECT_EQ(std::memcmp(again.cell, start.cell, sizeof start.cell), 0);
    }
    KeptRoom none;
    // Begins as true, so the reader must clear it. An empty reason with no room in progress tells
    // this text from a damaged one.
    bool inProgress = true;
    EXPECT_EQ(readKeptRoomText(noKeptRoomText(), &none, &inProgress), "");
    EXPECT_FALSE(inProgress);
}

// Stored files rely on each kind's lines, in this order: a campaign room by
// its number; a made room by its code, its day when it is a day's room, and
// its start's 16 rows.
TEST_F(KeptRoomTest, EachKindKeepsItsOwnLines) {
    const std::string head = "Pentavale room in progress\n";
    // Cells are stored as [x][y] but written a row at a time, so y is the outer loop. Row 2
    // crosses the top of the wall ring and begins Start=0,-1,-1,-1,0.
    const std::string rows = [&] {
        std::string text;
        for (int y = 0; y < kBoardHeight; y++) {
            text += "Start=";
            for (int x = 0; x < kBoardWidth; x++) text += (x ? "," : "") + std::to_string(start.cell[kRoomLayer][x][y]);
            text += "\n";
        }
        return text;
    }();
    MadeRoom made;
    made.code = "LUNARS";
    made.board = start;
    const struct {
        const char* what;
        PlayedRoom room;
        std::string lines;
    } cases[] = {
        {"room 3", campaignRoom(3), head + "Room=3\nSeconds=83\n"},
        {"a made room", madeRoom(made), head + "Code=LUNARS\n" + rows + "Seconds=83\n"},
        {"a day's room", madeRoom(made, 20820), head + "Code=LUNARS\nDay=20820\n" + rows + "Seconds=83\n"},
    };
    for (const auto& c : cases) {
        // Only the beginning is compared, up to Seconds; the lines after it are left to the other
        // tests.
        const std::string text = keptRoomText(keptRoomOf(c.room, b, play, 83));
        EXPECT_EQ(text.substr(0, c.lines.size()), c.lines) << c.what;
    }
}

TEST_F(KeptRoomTest, ADamagedTextIsNoRoomInProgressAndSaysWhere) {
    const std::string whole = keptRoomText(keptRoomOf(roomOf(""), b, play, 83));
    // Changes the first match only. If the wanted text is not there, find gives npos and replace
    // throws, so a case cannot pass by testing an undamaged text.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = whole;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    const struct {
        const char* what;
        std::string text;
        const char* why;
    } cases[] = {
        {"empty", "", "the file is empty"},
        {"cut short", whole.substr(0, whole.size() / 2), "cut short"},
        {"another file", "Pentavale progress\nFurthest=1\nEnd\n", "does not begin with"},
        {"a room past the last", replaced("Room=3", "Room=99"), "line 2: Room=99 is not a room"},
        {"no code of a room", replaced("Room=3", "Code=AB"), "line 2"},
        {"a row too short", replaced("Row=0,-1,-1,-1,", "Row=0,-1,-1,"), "line 8"},
        {"a cell no room holds", replaced("Row=0,-1,-1,-1,", "Row=0,-1,99,-1,"), "line 8"},
        {"the hand off the board", replaced("Hand=", "Hand=40,"), "line 5"},
        {"a move of no block", replaced("Move=5:", "Move=0:"), "line 22"},
        {"hints past the most", replaced("Hints=0", "Hints=1000"), "line 4: Hints=1000"},
        {"a line after End", whole + "Row=0\n", "a line after End"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeptRoom read;
        bool inProgress = true;
        const std::string why = readKeptRoomText(c.text, &read, &inProgress);
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_FALSE(inProgress);
        // A refused text leaves no half-read room behind: the number is 0 even where the damage
        // comes after a good Room=3 line.
        EXPECT_EQ(read.room.kind, RoomKind::campaign);
        EXPECT_EQ(read.room.number, 0);
    }
}

TEST_F(KeptRoomTest, ARoomThatDoesNotFitItsStartIsNotPlayedOn) {
    const KeptRoom kept = keptRoomOf(roomOf(""), b, play, 83);
    const struct {
        const char* what;
        int x, y, value;
    } changes[] = {{"another wall", 1, 2, 0}, {"another block", 5, 5, 9}, {"a block grown", 11, 12, 6}};
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        // Each change spoils one cell of the start: a corner of the wall ring opened, a block 9
        // the kept room lacks, or a third cell joined to block 6 at its left end.
        Board other = start;
        other.cell[kRoomLayer][c.x][c.y] = c.value;
        // Copied before play begins, to show that a refused resume leaves the board as it was and
        // adds no moves.
        const Board before = other;
        PlayState on;
        playStart(on, other, 3);
        EXPECT_FALSE(resumeKeptRoom(kept, other, on));
        EXPECT_EQ(std::memcmp(other.cell, before.cell, sizeof other.cell), 0);
        EXPECT_TRUE(on.moves.empty());
    }
    // Moves that cannot undo onto free floor do not fit either.
    KeptRoom tangled = kept;
    // The cell (1, 2) is a corner of the wall ring, so undoing this move would put block 5 into a
    // wall. The kept cells still fit the start; the move alone causes the refusal.
    tangled.moves[0].cells = {{1, 2}};
    Board again = start;
    PlayState on;
    EXPECT_FALSE(resumeKeptRoom(tangled, again, on));
}

}  // namespace
