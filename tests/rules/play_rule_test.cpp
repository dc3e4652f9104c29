// The play rule's reports: what each press did, for the screen to sound.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/buttons.h"
#include "rules/play_rule.h"
#include "rules_fixture.h"

namespace {

// Room 3 drawn small: an outlined single cell at (2, 3), a block of one cell
// under the hand's first cell and a two-cell block away from both.
class PlayRuleTest : public RulesTest {
protected:
    void SetUp() override {
        putCells(kRoomLayer, shapeAt({"###", "#.#", "###"}, 1, 2), -1);
        b.cell[kRoomLayer][kHandStartX][kHandStartY] = 5;
        putCells(kRoomLayer, shapeAt({"##"}, 12, 12), 6);
        playStart(play, b, 3);
    }
    // Taps a direction `times` times, one frame each.
    void tap(int direction, int times) {
        for (int i = 0; i < times; i++) {
            playPress(play, b, direction);
            playHeld(play, b, {});
        }
    }
    PlayState play;
};

TEST_F(PlayRuleTest, EachPressReportsWhatItDid) {
    EXPECT_EQ(playPress(play, b, button::b), PlayEvent::none);  // nothing held
    EXPECT_EQ(playPress(play, b, button::a), PlayEvent::pickedUp);
    EXPECT_TRUE(b.holding);
    EXPECT_TRUE(play.handHidden);
    EXPECT_EQ(playPress(play, b, button::b), PlayEvent::turned);  // one cell turns in place
    EXPECT_EQ(playPress(play, b, button::x), PlayEvent::mirrored);
    EXPECT_EQ(playPress(play, b, button::y), PlayEvent::mirrored);
    tap(button::upLeft, 2);  // the held cell from (10, 8) to (8, 6)
    tap(button::left, 6);
    tap(button::up, 3);  // inside the outline at (2, 3)
    EXPECT_EQ(playPress(play, b, button::a), PlayEvent::solved);
    EXPECT_TRUE(play.solved);
    EXPECT_TRUE(play.handHidden);
    EXPECT_EQ(Cell(play.handX, play.handY), Cell(2, 3));
}

// The drop that fills the room ends its play: later presses of that frame
// and the held directions move nothing and take nothing up again.
TEST_F(PlayRuleTest, NothingMovesOnceTheRoomIsSolved) {
    ASSERT_EQ(playPress(play, b, button::a), PlayEvent::pickedUp);
    tap(button::upLeft, 5);  // the held cell from (10, 8) to (2, 3)
    tap(button::left, 3);
    ASSERT_EQ(playPress(play, b, button::a), PlayEvent::solved);
    const Board solved = b;
    for (int pressed : {button::a, button::stickClick, button::b, button::x, button::left, button::a}) {
        EXPECT_EQ(playPress(play, b, pressed), PlayEvent::none) << "button " << pressed;
        playHeld(play, b, {button::right, button::down});
        EXPECT_FALSE(b.holding) << "button " << pressed;
        EXPECT_TRUE(play.handHidden) << "button " << pressed;
        EXPECT_EQ(Cell(play.handX, play.handY), Cell(2, 3)) << "button " << pressed;
        EXPECT_EQ(b.cell[kRoomLayer][2][3], solved.cell[kRoomLayer][2][3]) << "button " << pressed;
    }
}

TEST_F(PlayRuleTest, ADropOnATakenCellIsRefusedAndAFreeOneIsReportedWithItsCell) {
    b.cell[kRoomLayer][kHandStartX + 1][kHandStartY] = 7;
    ASSERT_EQ(playPress(play, b, button::a), PlayEvent::pickedUp);
    tap(button::right, 1);  // over block 7
    EXPECT_EQ(playPress(play, b, button::a), PlayEvent::refused);
    EXPECT_TRUE(b.holding);
    tap(button::down, 1);
    EXPECT_EQ(playPress(play, b, button::a), PlayEvent::dropped);
    EXPECT_FALSE(b.holding);
    EXPECT_FALSE(play.handHidden);
    EXPECT_EQ(Cell(play.handX, play.handY), Cell(kHandStartX + 1, kHandStartY + 1));
    EXPECT_EQ(b.cell[kRoomLayer][kHandStartX + 1][kHandStartY + 1], 5);
}

TEST_F(PlayRuleTest, RestartPutsTheHandBackAndEmptiesTheHand) {
    tap(button::right, 3);
    ASSERT_EQ(play.handX, kHandStartX + 3);
    b.holding = true;
    playRestart(play, b);
    EXPECT_EQ(Cell(play.handX, play.handY), Cell(kHandStartX, kHandStartY));
    EXPECT_FALSE(b.holding);
    EXPECT_EQ(play.room, 3);
}

// Undo takes the moves back one at a time, last first, each block as it
// lay and as it was turned, to the room's start; then there is nothing to
// undo. An undo is no move: it leaves no step to undo.
TEST_F(PlayRuleTest, UndoGoesBackMoveByMoveToTheStart) {
    const Board start = b;
    std::vector<Board> after;  // the board after each move
    // Block 5 right two; block 6 taken, turned, put down below where it lay.
    ASSERT_EQ(playPress(play, b, button::a), PlayEvent::pickedUp);
    tap(button::right, 2);
    ASSERT_EQ(playPress(play, b, button::a), PlayEvent::dropped);
    after.push_back(b);
    play.handX = 12;
    play.handY = 12;
    ASSERT_EQ(playPress(play, b, button::a), PlayEvent::pickedUp);
    ASSERT_EQ(playPress(play, b, button::b), PlayEvent::turned);
    tap(button::down, 1);
    ASSERT_EQ(playPress(play, b, button::a), PlayEvent::dropped);
    after.push_back(b);
    // A block taken and put back as it lay is no move.
    ASSERT_EQ(playPress(play, b, button::a), PlayEvent::pickedUp);
    ASSERT_EQ(playPress(play, b, button::a), PlayEvent::dropped);
    ASSERT_EQ(play.moves.size(), 2u);

    EXPECT_EQ(playPress(play, b, button::undo), PlayEvent::undone);
    EXPECT_EQ(std::memcmp(b.cell, after[0].cell, sizeof b.cell), 0) << "block 6 back, unturned";
    EXPECT_EQ(Cell(play.handX, play.handY), Cell(13, 12));
    EXPECT_FALSE(play.handHidden);
    EXPECT_EQ(playUndo(play, b), PlayEvent::undone);
    EXPECT_EQ(std::memcmp(b.cell, start.cell, sizeof b.cell), 0) << "block 5 back: the room's start";
    EXPECT_EQ(Cell(play.handX, play.handY), Cell(kHandStartX, kHandStartY));
    EXPECT_TRUE(play.moves.empty()) << "the undos left nothing to undo";
    EXPECT_EQ(playUndo(play, b), PlayEvent::none);
    EXPECT_EQ(std::memcmp(b.cell, start.cell, sizeof b.cell), 0);
}

TEST_F(PlayRuleTest, UndoWhileHoldingPutsTheBlockBackAndRestartForgetsTheMoves) {
    ASSERT_EQ(playPress(play, b, button::a), PlayEvent::pickedUp);
    tap(button::left, 1);
    ASSERT_EQ(playPress(play, b, button::a), PlayEvent::dropped);
    ASSERT_EQ(playPress(play, b, button::a), PlayEvent::pickedUp);  // block 5 again, at (9, 8)
    tap(button::up, 2);
    EXPECT_EQ(playPress(play, b, button::undo), PlayEvent::undone);
    EXPECT_FALSE(b.holding);
    EXPECT_EQ(cellsOf(kHeldLayer), Cells());
    EXPECT_EQ(cellsOf(kRoomLayer, 5), Cells({{9, 8}})) << "where it was taken from; the move before stays";
    EXPECT_EQ(play.moves.size(), 1u);
    playRestart(play, b);
    EXPECT_TRUE(play.moves.empty());
    EXPECT_EQ(playUndo(play, b), PlayEvent::none);
}

// A refused drop shows for kRefusalFrames frames, over the cells the block
// cannot land on; a drop that lands ends it at once.
TEST_F(PlayRuleTest, ARefusedDropShowsWhereItCollidesForAWhile) {
    b.cell[kRoomLayer][kHandStartX + 1][kHandStartY] = 7;
    ASSERT_EQ(playPress(play, b, button::a), PlayEvent::pickedUp);
    tap(button::right, 1);
    ASSERT_EQ(playPress(play, b, button::a), PlayEvent::refused);
    EXPECT_EQ(play.refusalFrames, kRefusalFrames);
    EXPECT_TRUE(heldBlockedAt(b, kHandStartX + 1, kHandStartY));
    EXPECT_FALSE(heldBlockedAt(b, kHandStartX, kHandStartY));
    for (int f = 0; f < kRefusalFrames; f++) playHeld(play, b, {});
    EXPECT_EQ(play.refusalFrames, 0);
    ASSERT_EQ(playPress(play, b, button::a), PlayEvent::refused);
    tap(button::down, 1);
    ASSERT_EQ(playPress(play, b, button::a), PlayEvent::dropped);
    EXPECT_EQ(play.refusalFrames, 0);
}

}  // namespace
