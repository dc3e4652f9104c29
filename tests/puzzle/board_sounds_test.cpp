// The play screen's board operations: the rules on the global board, with
// their sounds, and the board's debug print.
#include <gtest/gtest.h>

#include "puzzle/board.h"
#include "puzzle/level.h"
#include "puzzle_fixture.h"
#include "shell/globals.h"

namespace {

TEST_F(BoardTest, TurnSoundsRotateOrErrorAndMovesAreSilent) {
    const Cells bar = shapeAt({"###"}, 5, 15);
    hold(bar, 4);
    rotateBlock();  // off the bottom: refused
    EXPECT_EQ(cellsOf(kHeldLayer, 4), bar);
    moveBlockRight();
    moveBlockLeft();
    moveBlockDown();  // at the edge already
    moveBlockUp();
    rotateBlock();
    EXPECT_EQ(cellsOf(kHeldLayer, 4), shapeAt({"#", "#", "#"}, 6, 13));
    EXPECT_EQ(soundLog(), (std::vector<std::string>{"sound:error", "sound:rotate"}));
}

TEST_F(BoardTest, MirrorSoundsRotate2EvenWhenNothingChanges) {
    const Cells t = shapeAt({"###", ".#."}, 0, 14);
    hold(t, 3);
    flipBlock(false);
    EXPECT_EQ(cellsOf(kHeldLayer, 3), t);
    flipBlock(true);
    EXPECT_EQ(cellsOf(kHeldLayer, 3), shapeAt({".#.", "###"}, 0, 14));
    EXPECT_EQ(soundLog(), (std::vector<std::string>{"sound:rotate2", "sound:rotate2"}));
}

TEST_F(BoardTest, PickUpDropAndCompletionWorkOnTheGlobalBoardAndTheCurrentRoom) {
    putCells(kRoomLayer, shapeAt({"###"}, 2, 2), -1);
    putCells(kRoomLayer, shapeAt({"#.#"}, 2, 3), -1);
    putCells(kRoomLayer, shapeAt({"###"}, 2, 4), -1);
    board[kRoomLayer][9][9] = 5;
    pickUpBlock(9, 9, 5);
    EXPECT_EQ(cellsOf(kHeldLayer, 5), (Cells{{9, 9}}));
    for (int i = 0; i < 6; i++) moveBlockLeft(), moveBlockUp();
    int x = -1, y = -1;
    ASSERT_TRUE(dropBlock(x, y));
    EXPECT_EQ(Cell(x, y), Cell(3, 3));
    const int saved = currentLevel;
    currentLevel = 3;
    EXPECT_TRUE(isRoomComplete());
    currentLevel = 17;  // a fixed region instead of the outline
    EXPECT_FALSE(isRoomComplete());
    currentLevel = saved;
    EXPECT_TRUE(soundLog().empty());
}

// Both layers, the room's first: one line a column, top row first.
TEST_F(BoardTest, DumpPrintsBothLayersColumnByColumn) {
    board[kRoomLayer][0][0] = -3;
    board[kRoomLayer][0][15] = 12;
    board[kHeldLayer][19][1] = 4;
    ::testing::internal::CaptureStdout();
    dumpBoard();
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string zeros = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 \n";
    std::string expected = "Layer:0\n-3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 12 \n";
    for (int i = 0; i < 19; i++) expected += zeros;
    expected += "\nLayer:1\n";
    for (int i = 0; i < 19; i++) expected += zeros;
    expected += "0 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 \n\n";
    EXPECT_EQ(out, expected);
}

}  // namespace
