// Board rules: moves, mirrors, turns, drops, pick-up and the solved-room test.
#include <gtest/gtest.h>

#include "rules/board.h"
#include "rules_fixture.h"

namespace {

using Shape = std::vector<std::string>;

// Builds the expected cells for the move and turn tests. It checks no edges, so it can name cells
// off the board. The input set stays as it was.
Cells shifted(const Cells& cells, int dx, int dy) {
    Cells out;
    for (const Cell& c : cells) out.insert({c.first + dx, c.second + dy});
    return out;
}

// The shape's top left goes to (x, y), and the expected cells are board positions, not offsets. In
// RowAboveBottomRow the row (5, 14) to (7, 14) becomes the column (6, 13) to (6, 15), with its
// middle cell (6, 14) staying where it is.
struct TurnCase {
    const char* name;
    Shape shape;
    int x, y;
    Cells expected;  // empty: the turn is refused
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failure would show the raw bytes of the case.
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class TurnTest : public RulesTest, public ::testing::WithParamInterface<TurnCase> {};

// The block goes straight into the held layer, without a pick-up, so only the turn itself is
// tested.
TEST_P(TurnTest, OneQuarterTurn) {
    const TurnCase& c = GetParam();
    const Cells start = shapeAt(c.shape, c.x, c.y);
    hold(start, 4);
    const bool turned = turnHeld(b);
    // A refused turn must report false and also leave each held cell in place, so a half-made turn
    // fails here.
    if (c.expected.empty()) {
        EXPECT_EQ(cellsOf(kHeldLayer, 4), start);
        EXPECT_FALSE(turned);
    } else {
        EXPECT_EQ(cellsOf(kHeldLayer, 4), c.expected);
        EXPECT_TRUE(turned);
    }
    // Without a value, cellsOf gathers all numbers above 0, so a cell of any block that leaked
    // into the room layer would show.
    EXPECT_EQ(cellsOf(kRoomLayer), Cells{});
}

// The turn is clockwise. In TallBoxWellInside (5, 5) goes to (7, 7) and (8, 9) to (3, 10). The
// same shape starting at (5, 11) has its last cell at (8, 15), which would land on (3, 16), one
// row below the board, so that turn is refused.
INSTANTIATE_TEST_SUITE_P(
    Edges, TurnTest,
    ::testing::Values(
        TurnCase{"RowOnBottomRow", {"###"}, 5, 15, {}},
        TurnCase{"RowAboveBottomRow", {"###"}, 5, 14, {{6, 13}, {6, 14}, {6, 15}}},
        TurnCase{"ColumnAtLeftEdge", {"#", "#", "#"}, 0, 5, {}},
        TurnCase{"ColumnAtRightEdge", {"#", "#", "#"}, 19, 5, {}},
        TurnCase{"ColumnNextToLeftEdge", {"#", "#", "#"}, 1, 5, {{0, 6}, {1, 6}, {2, 6}}},
        TurnCase{"BarOfFiveTurnsAroundItsMiddle", {"#", "#", "#", "#", "#"}, 8, 4,
                 {{6, 6}, {7, 6}, {8, 6}, {9, 6}, {10, 6}}},
        TurnCase{"SquareBoxTurnsInPlace", {"##.", ".##", ".#."}, 3, 3,
                 {{5, 3}, {4, 4}, {5, 4}, {3, 4}, {4, 5}}},
        // Boxes of 4x5 and 5x4 pass both edge tests of their case yet would
        // carry a cell off the board: refused like the others.
        TurnCase{"TallBoxWouldLeaveBottom", {"#...", "....", "....", "....", "...#"}, 5, 11, {}},
        TurnCase{"TallBoxWellInside", {"#...", "....", "....", "....", "...#"}, 5, 5, {{7, 7}, {3, 10}}},
        TurnCase{"WideBoxWouldLeaveLeft", {"#....", ".....", ".....", "....#"}, 0, 5, {}}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

// Four quarter turns restore the shape but not always its place: columnsMoved is how far to the
// right it ends. The row is expected to be the same in all cases.
struct FourTurnsCase {
    const char* name;
    Shape shape;
    int columnsMoved;
};

void PrintTo(const FourTurnsCase& c, std::ostream* os) { *os << c.name; }

class FourTurnsTest : public RulesTest, public ::testing::WithParamInterface<FourTurnsCase> {};

// The start at (8, 6) keeps these shapes away from the edges, so each of the four turns has to
// succeed and only the drift is measured.
TEST_P(FourTurnsTest, EndWhereTheBoxSays) {
    const FourTurnsCase& c = GetParam();
    const Cells start = shapeAt(c.shape, 8, 6);
    hold(start, 7);
    for (int turn = 0; turn < 4; turn++) EXPECT_TRUE(turnHeld(b)) << "turn " << turn;
    EXPECT_EQ(cellsOf(kHeldLayer, 7), shifted(start, c.columnsMoved, 0));
}

// In this table the blocks one cell thick and of even length, 1x2 and 1x4 either way up, end two
// columns to the right. The others come back exactly, 2x3 and 2x4 among them, so an even side
// alone does not cause the drift.
INSTANTIATE_TEST_SUITE_P(
    BoxSizes, FourTurnsTest,
    ::testing::Values(FourTurnsCase{"Box1x3", {"#", "#", "#"}, 0},
                      FourTurnsCase{"Box3x1", {"###"}, 0},
                      FourTurnsCase{"Box1x5", {"#", "#", "#", "#", "#"}, 0},
                      FourTurnsCase{"Box5x1", {"#####"}, 0},
                      FourTurnsCase{"Box2x2", {"##", "##"}, 0},
                      FourTurnsCase{"Box2x3", {"##", "##", "#."}, 0},
                      FourTurnsCase{"Box3x2", {"###", "##."}, 0},
                      FourTurnsCase{"Box2x4", {"#.", "#.", "#.", "##"}, 0},
                      FourTurnsCase{"Box4x2", {"####", "#..."}, 0},
                      FourTurnsCase{"Box3x3", {".##", "##.", ".#."}, 0},
                      FourTurnsCase{"Box1x2", {"#", "#"}, 2},
                      FourTurnsCase{"Box2x1", {"##"}, 2},
                      FourTurnsCase{"Box1x4", {"#", "#", "#", "#"}, 2},
                      FourTurnsCase{"Box4x1", {"####"}, 2}),
    [](const ::testing::TestParamInfo<FourTurnsCase>& info) { return info.param.name; });

// The block covers (x, y) and (x, y + 1). A block at the bottom edge therefore starts at y = 14
// and fills rows 14 and 15. The end shift equals the step tried, or is 0, 0 when the move is
// refused.
struct MoveCase {
    const char* name;
    int x, y;            // top of a 1x2 block
    int stepX, stepY;    // the shift tried
    int dx, dy;          // where the block ends
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MoveTest : public RulesTest, public ::testing::WithParamInterface<MoveCase> {};

// The whole block is compared, so a refused step may not move one of its two cells and leave the
// other behind.
TEST_P(MoveTest, MovesOneCellOrStaysAtTheEdge) {
    const MoveCase& c = GetParam();
    const Cells start = shapeAt({"#", "#"}, c.x, c.y);
    hold(start, 2);
    shiftHeld(b, c.stepX, c.stepY);
    EXPECT_EQ(cellsOf(kHeldLayer, 2), shifted(start, c.dx, c.dy));
}

// Each edge is also tried with a step away from it, and the right edge with steps along it, so a
// block touching an edge is held back only in the direction that leaves the board.
INSTANTIATE_TEST_SUITE_P(
    Edges, MoveTest,
    ::testing::Values(MoveCase{"RightEdgeRight", 19, 5, 1, 0, 0, 0},
                      MoveCase{"RightEdgeLeft", 19, 5, -1, 0, -1, 0},
                      MoveCase{"RightEdgeUp", 19, 5, 0, -1, 0, -1},
                      MoveCase{"RightEdgeDown", 19, 5, 0, 1, 0, 1},
                      MoveCase{"LeftEdgeLeft", 0, 5, -1, 0, 0, 0},
                      MoveCase{"LeftEdgeRight", 0, 5, 1, 0, 1, 0},
                      MoveCase{"TopEdgeUp", 5, 0, 0, -1, 0, 0},
                      MoveCase{"BottomEdgeDown", 5, 14, 0, 1, 0, 0},
                      MoveCase{"BottomEdgeUp", 5, 14, 0, -1, 0, -1}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST_F(RulesTest, HeldBlockPassesOverWallsAndBlocksButCannotDropThere) {
    // Cells are indexed by layer, then x, then y: this is a wall at (6, 5). Walls are negative and
    // blocks positive.
    b.cell[kRoomLayer][6][5] = -2;
    b.cell[kRoomLayer][9][5] = 11;
    const Cells start = shapeAt({"##"}, 4, 5);
    hold(start, 3);
    b.holding = true;
    shiftHeld(b, 1, 0);  // onto the wall
    // No cell has these coordinates, so the later check on x shows that a refused drop does not
    // write its result.
    int x = -1, y = -1;
    EXPECT_FALSE(dropHeld(b, x, y));
    shiftHeld(b, 1, 0);
    shiftHeld(b, 1, 0);
    shiftHeld(b, 1, 0);  // onto block 11
    EXPECT_FALSE(dropHeld(b, x, y));
    EXPECT_EQ(x, -1);
    // Four shifts have taken the block from (4, 5) to (8, 5), and its second cell now lies over
    // block 11 at (9, 5). Neither refused drop may have moved it or changed what lies below.
    EXPECT_EQ(cellsOf(kHeldLayer, 3), shifted(start, 4, 0));
    EXPECT_EQ(b.cell[kRoomLayer][6][5], -2);
    EXPECT_EQ(b.cell[kRoomLayer][9][5], 11);
    EXPECT_EQ(cellsOf(kRoomLayer, 3), Cells{});
}

// The cell reported is the lowest one in the rightmost column. Here column 6 has only (6, 7). The
// test of separate groups below shows that the column comes first: (11, 2) is chosen although (3,
// 10) lies lower.
TEST_F(RulesTest, DropGivesRightmostColumnLowestCell) {
    const Cells block = {{5, 5}, {5, 6}, {5, 7}, {6, 7}};
    hold(block, 9);
    int x = -1, y = -1;
    ASSERT_TRUE(dropHeld(b, x, y));
    EXPECT_EQ(Cell(x, y), Cell(6, 7));
    EXPECT_EQ(cellsOf(kRoomLayer, 9), block);
    EXPECT_EQ(cellsOf(kHeldLayer), Cells{});
}

TEST_F(RulesTest, SeparateGroupsOfOneValueAreOneBlock) {
    const Cells groups = {{2, 2}, {2, 3}, {10, 10}};
    putCells(kRoomLayer, groups, 3);
    b.cell[kRoomLayer][4][4] = 5;
    // Picking up at (2, 3) also takes the distant cell (10, 10), because cells belong together by
    // their number and not by touching. Block 5 has another number and stays in the room.
    pickUp(b, 2, 3, 3);
    EXPECT_EQ(cellsOf(kHeldLayer, 3), groups);
    EXPECT_EQ(cellsOf(kRoomLayer), (Cells{{4, 4}}));

    shiftHeld(b, 1, 0);
    EXPECT_TRUE(turnHeld(b));  // 9x9 box from (3, 2): turns inside it
    // Inside the box from (3, 2) to (11, 10) the turn sends (3, 2) to (11, 2), (3, 3) to (10, 2)
    // and (11, 10) to (3, 10).
    const Cells turned = {{11, 2}, {10, 2}, {3, 10}};
    EXPECT_EQ(cellsOf(kHeldLayer, 3), turned);

    int x, y;
    // x and y have no value until a drop succeeds, so this must be an ASSERT that ends the test
    // before they are read.
    ASSERT_TRUE(dropHeld(b, x, y));
    EXPECT_EQ(Cell(x, y), Cell(11, 2));
    EXPECT_EQ(cellsOf(kRoomLayer, 3), turned);
}

// The four positions lie one step beyond each edge. The number passed belongs to a real block at
// (0, 0), so a pick-up that searched by number without checking the position would lift it and
// fail.
TEST_F(RulesTest, PickUpOffTheBoardDoesNothing) {
    b.cell[kRoomLayer][0][0] = 6;
    for (const Cell& at : {Cell{-1, 0}, Cell{20, 0}, Cell{0, -1}, Cell{0, 16}}) {
        pickUp(b, at.first, at.second, 6);
        EXPECT_EQ(b.cell[kRoomLayer][0][0], 6);
        EXPECT_EQ(cellsOf(kHeldLayer), Cells{});
    }
}

// False swaps left and right, true swaps top and bottom. The second flip works on the result of
// the first, and the box keeps its top left at (4, 4) throughout.
TEST_F(RulesTest, FlipsMirrorInsideTheBox) {
    const Shape l = {"#.", "#.", "##"};
    hold(shapeAt(l, 4, 4), 2);
    mirrorHeld(b, false);
    EXPECT_EQ(cellsOf(kHeldLayer, 2), shapeAt({".#", ".#", "##"}, 4, 4));
    mirrorHeld(b, true);
    EXPECT_EQ(cellsOf(kHeldLayer, 2), shapeAt({"##", ".#", ".#"}, 4, 4));
}

TEST_F(RulesTest, MirrorOfSymmetricBlockChangesNothing) {
    // The T touches the left and bottom edges, so the mirror must work within the block's own box
    // and need no free cells around it.
    const Cells t = shapeAt({"###", ".#."}, 0, 14);
    hold(t, 3);
    mirrorHeld(b, false);
    EXPECT_EQ(cellsOf(kHeldLayer, 3), t);
}

// Rooms for the solved test, drawn as text: '#' wall, 'b' block, '.' floor.
struct RoomCase {
    const char* name;
    // The number selects the rule as well as the room: the cases for 3, 17 and 32 are judged in
    // different ways.
    int room;
    // Rows may be short or left out, and cells not drawn stay floor.
    Shape rows;  // drawn from (0, 0)
    bool complete;
};

void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }

class CompleteTest : public RulesTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(CompleteTest, Decides) {
    const RoomCase& c = GetParam();
    // Both size checks are ASSERTs because the loops write straight into the board array, and a
    // picture that is too large would write past it.
    ASSERT_LE(c.rows.size(), size_t(kBoardHeight));
    for (size_t r = 0; r < c.rows.size(); r++) {
        ASSERT_LE(c.rows[r].size(), size_t(kBoardWidth));
        for (size_t col = 0; col < c.rows[r].size(); col++) {
            const char ch = c.rows[r][col];
            // Text is read row by row while the board is indexed column first, hence [col][r]. Any
            // character other than '#' and 'b' becomes floor.
            b.cell[kRoomLayer][col][r] = ch == '#' ? -1 : ch == 'b' ? 8 : 0;
        }
    }
    EXPECT_EQ(isRoomComplete(c.room, b), c.complete);
}

// A row's position in the list is its y, so the three full rows, 20 cells each, lie at y = 6, 7
// and 8.
const Shape kFullRows6To8 = {"", "", "", "", "", "", "bbbbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbbbb",
                             "bbbbbbbbbbbbbbbbbbbb"};

// Draws a column three wide over rows 0 to 14 (45 cells) and an arm of 5 x 3 to its right (15
// cells), then overwrites one cell. Passing 'b' for a cell already filled leaves the picture
// whole.
Shape room32(char missing, int missingX, int missingY) {
    Shape rows(15, std::string(20, '.'));
    for (int y = 0; y <= 14; y++)
        for (int x = 7; x <= 9; x++) rows[y][x] = 'b';
    for (int y = 6; y <= 8; y++)
        for (int x = 10; x <= 14; x++) rows[y][x] = 'b';
    rows[missingY][missingX] = missing;
    return rows;
}

// The rows are taken by value, so the shared constant is not changed. The cell must already be
// drawn, as no row is lengthened here.
Shape withCell(Shape rows, int x, int y, char ch) {
    rows[y][x] = ch;
    return rows;
}

// In LoneWallsStillEncloseACell the floor cell (5, 5) has walls at (5, 0), (5, 15), (0, 5) and
// (19, 5), which is enough to make the room incomplete. In room 17 a wall within rows 6 to 8
// counts as unfilled, just like floor.
INSTANTIATE_TEST_SUITE_P(
    Rooms, CompleteTest,
    ::testing::Values(
        RoomCase{"FilledOutline", 3, {"", "..######", "..#bbbb#", "..#bbbb#", "..######", "........."}, true},
        RoomCase{"OneHoleInOutline", 3, {"", "..######", "..#bbbb#", "..#b.bb#", "..######"}, false},
        RoomCase{"FloorOutsideTheOutlineDoesNotCount", 3, {"", "..######.", "..#bbbb#.", "..######."}, true},
        RoomCase{"NoWallsAtAll", 3, {"....", "...."}, true},
        // Walls far apart in the cell's own row and column enclose it: no flood fill.
        RoomCase{"LoneWallsStillEncloseACell", 3,
                 {".....#", "", "", "", "", "#..................#", "", "", "", "", "", "", "", "",
                  "", ".....#"},
                 false},
        RoomCase{"Room17RowsFull", 17, kFullRows6To8, true},
        RoomCase{"Room17IgnoresTheOutlineRule", 17,
                 {"", "..####", "..#..#", "..####", "", "", "bbbbbbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbbbbbb",
                  "bbbbbbbbbbbbbbbbbbbb"},
                 true},
        RoomCase{"Room17OneFloorCell", 17, withCell(kFullRows6To8, 19, 8, '.'), false},
        RoomCase{"Room17WallInTheRows", 17, withCell(kFullRows6To8, 0, 7, '#'), false},
        RoomCase{"Room32Filled", 32, room32('b', 7, 0), true},
        RoomCase{"Room32MissingBottomOfColumn", 32, room32('.', 9, 14), false},
        RoomCase{"Room32MissingArmEnd", 32, room32('.', 14, 8), false}),
    [](const ::testing::TestParamInfo<RoomCase>& info) { return info.param.name; });

}  // namespace
