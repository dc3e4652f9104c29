// Play by touch: fingers on the board bring the hand, take up, carry and put down blocks.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "platform/buttons.h"
#include "rules/play_rule.h"
#include "rules_fixture.h"

namespace {

// One step of a gesture: a finger down ('d'), sliding ('m') or up ('u') on
// the middle of cell (x, y) moved by (dx, dy) parts of a cell, a second
// finger put down ('2'), or a button pressed ('B', 'X', 'Z' for undo), with
// what the rule reports.
struct Step {
    // Picks the route in the test: the letters for buttons go to playPress, the others become a
    // BoardTouch for playTouch.
    char what;
    int x, y;
    PlayEvent reported;
    // Added to the cell's middle once that is worked out, so a dx of -1 on cell (14, 12) touches
    // one part left of its middle, just near enough to the block ending at x 13 to take it up.
    int dx = 0, dy = 0;
};

struct Gesture {
    const char* name;
    std::vector<Step> steps;
    bool holding;  // a block is held at the end
    int block;     // the block looked at, and where it lies in the room at the end
    // Empty for a block that ends up held, as taking it up moves it out of the room layer.
    Cells cells;
    // Block 6, while unturned, has the hand on its right cell whichever cell was touched: dragged
    // by a finger from (12, 12) to (14, 12), it ends on (14, 10) and (15, 10) with the hand at
    // (15, 10).
    Cell hand;     // the hand's cell at the end
    // The same drag from (12, 12) to (14, 12) puts the block down in row 10 for a finger, which
    // carries it two cells higher, and in row 12 for a mouse.
    bool mouse = false;  // the steps are a mouse's
};

// GoogleTest finds this by its name and argument type and prints the gesture's name in a failure,
// where it would otherwise dump the struct's bytes.
void PrintTo(const Gesture& g, std::ostream* os) { *os << g.name; }

constexpr PlayEvent none = PlayEvent::none, pickedUp = PlayEvent::pickedUp, dropped = PlayEvent::dropped,
                    refused = PlayEvent::refused, solved = PlayEvent::solved, turned = PlayEvent::turned,
                    mirrored = PlayEvent::mirrored, undone = PlayEvent::undone;
// These two must stay above kGestures, whose rows copy them: objects in one source file are built
// in the order they are defined.
const Cells kBlock6AtStart = shapeAt({"##"}, 12, 12);
const Cells kBlock7AtStart = shapeAt({"#.", "##"}, 15, 2);

// Room 3 drawn small: an outlined single cell at (2, 3), a one-cell block 5
// at (10, 8), the two-cell block 6 at (12, 12) and an L of three, block 7,
// at (15, 2).
const Gesture kGestures[] = {
    {"a tap on the floor brings the hand", {{'d', 4, 4, none}, {'u', 4, 4, none}}, false, 6, kBlock6AtStart, {4, 4}},
    {"a finger sliding over the floor leads the hand and takes up nothing",
     {{'d', 4, 4, none}, {'m', 12, 12, none}, {'u', 12, 12, none}}, false, 6, kBlock6AtStart, {12, 12}},
    {"a tap on a block takes it up and keeps it", {{'d', 13, 12, pickedUp}, {'u', 13, 12, none}}, true, 6, {},
     {13, 12}},
    // The cell beside's middle lies half a cell and one part from the block.
    {"a tap within half a cell beside a block takes it up",
     {{'d', 14, 12, pickedUp, -1}, {'u', 14, 12, none, -1}}, true, 6, {}, {13, 12}},
    {"a tap on the middle of the cell beside a block takes nothing",
     {{'d', 14, 12, none}, {'u', 14, 12, none}}, false, 6, kBlock6AtStart, {14, 12}},
    {"a tap on the held block turns it; a tap beside it puts it down",
     {{'d', 12, 12, pickedUp}, {'u', 12, 12, none}, {'d', 12, 12, none}, {'u', 12, 12, turned}, {'d', 0, 0, none},
      {'u', 0, 0, dropped}}, false, 6, shapeAt({"#", "#"}, 13, 12), {13, 13}},
    {"a second finger mirrors the held block top to bottom",
     {{'d', 15, 2, pickedUp}, {'u', 15, 2, none}, {'2', 4, 4, mirrored}, {'d', 0, 0, none}, {'u', 0, 0, dropped}},
     false, 7, shapeAt({"##", "#."}, 15, 2), {16, 2}},
    {"a finger held on the block while a second one mirrors it is no tap: lifted, the block stays held",
     {{'d', 15, 2, pickedUp}, {'u', 15, 2, none}, {'d', 15, 2, none}, {'2', 4, 4, mirrored}, {'u', 15, 2, none},
      {'d', 0, 0, none}, {'u', 0, 0, dropped}},
     false, 7, shapeAt({"##", "#."}, 15, 2), {16, 2}},
    {"a finger held while a second one mirrors, then dragged, puts the block down mirrored",
     {{'d', 15, 2, pickedUp}, {'u', 15, 2, none}, {'d', 1, 1, none}, {'2', 4, 4, mirrored}, {'m', 2, 1, none},
      {'u', 2, 1, dropped}},
     false, 7, shapeAt({"##", "#."}, 16, 2), {17, 2}},
    {"a second finger with nothing held does nothing", {{'2', 12, 12, none}}, false, 6, kBlock6AtStart,
     {kHandStartX, kHandStartY}},
    {"a block dragged is carried above the finger and put down where it is lifted",
     {{'d', 12, 12, pickedUp}, {'m', 13, 12, none}, {'u', 14, 12, dropped}}, false, 6, shapeAt({"##"}, 14, 10),
     {15, 10}},
    {"under a mouse the block is carried right under it",
     {{'d', 12, 12, pickedUp}, {'m', 13, 12, none}, {'u', 14, 12, dropped}}, false, 6, shapeAt({"##"}, 14, 12),
     {15, 12}, true},
    {"the held block taken again by the finger is carried above it",
     {{'d', 12, 12, pickedUp}, {'u', 12, 12, none}, {'d', 13, 12, none}, {'u', 14, 13, dropped}}, false, 6,
     shapeAt({"##"}, 13, 11), {14, 11}},
    {"a finger anywhere else carries the held block by its own way",
     {{'d', 12, 12, pickedUp}, {'u', 12, 12, none}, {'d', 1, 1, none}, {'m', 1, 2, none}, {'u', 2, 3, dropped}},
     false, 6, shapeAt({"##"}, 13, 14), {14, 14}},
    {"a drop on a taken cell is refused and the block stays held",
     {{'d', 12, 12, pickedUp}, {'u', 10, 10, refused}, {'d', 5, 5, none}, {'u', 5, 5, refused}, {'d', 5, 5, none},
      {'u', 5, 6, dropped}}, false, 6, shapeAt({"##"}, 10, 9), {11, 9}},
    {"the block is held back at the board's edge and follows again from there",
     {{'d', 12, 12, pickedUp}, {'m', 30, 12, none}, {'m', 19, 12, none}, {'u', 17, 12, dropped}}, false, 6,
     shapeAt({"##"}, 17, 10), {18, 10}},
    {"a finger put down off the board is ignored to the end",
     {{'d', 5, -1, none}, {'m', 12, 12, none}, {'u', 12, 12, none}}, false, 6, kBlock6AtStart,
     {kHandStartX, kHandStartY}},
    {"turned with a button between two taps",
     {{'d', 12, 12, pickedUp}, {'u', 12, 12, none}, {'B', 0, 0, turned}, {'d', 0, 0, none}, {'u', 0, 0, dropped}},
     false, 6, shapeAt({"#", "#"}, 13, 12), {13, 13}},
    {"undo puts the dragged block back where it lay",
     {{'d', 12, 12, pickedUp}, {'u', 14, 12, dropped}, {'Z', 0, 0, undone}, {'Z', 0, 0, none}}, false, 6,
     kBlock6AtStart, {13, 12}},
    {"undo puts a held block back as it lay, unmirrored",
     {{'d', 15, 2, pickedUp}, {'u', 15, 2, none}, {'2', 4, 4, mirrored}, {'Z', 0, 0, undone}}, false, 7,
     kBlock7AtStart, {16, 3}},
    {"the outline filled by touch solves the room and later touches do nothing",
     {{'d', 10, 8, pickedUp}, {'m', 2, 5, none}, {'u', 2, 5, solved}, {'d', 12, 12, none}, {'u', 12, 12, none},
      {'Z', 0, 0, none}}, false, 5, {{2, 3}}, {2, 3}},
};

// RulesTest already brings the GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would add a second ::testing::Test base.
class PlayTouchTest : public RulesTest, public ::testing::WithParamInterface<Gesture> {};

// Each gesture gets a fresh board and play state; its steps are sent in turn and their reports
// compared, and then the board and the hand are checked.
TEST_P(PlayTouchTest, TheBoardAnswersTheGesture) {
    const Gesture& g = GetParam();
    // The -1 cells form the outline, and the gap in its middle row is the one free cell (2, 3)
    // that block 5 must fill.
    putCells(kRoomLayer, shapeAt({"###", "#.#", "###"}, 1, 2), -1);
    b.cell[kRoomLayer][10][8] = 5;
    putCells(kRoomLayer, kBlock6AtStart, 6);
    putCells(kRoomLayer, kBlock7AtStart, 7);
    PlayState play;
    playStart(play, b, 3);
    for (size_t i = 0; i < g.steps.size(); i++) {
        const Step& s = g.steps[i];
        PlayEvent got;
        if (s.what == 'B' || s.what == 'X' || s.what == 'Z') {
            got = playPress(play, b, s.what == 'B' ? button::b : s.what == 'X' ? button::x : button::undo);
        } else {
            // A second finger is also a touch going down; the second flag set below is what tells
            // it from 'd'.
            BoardTouch t = touchOnCell(s.what == 'd' || s.what == '2' ? TouchPhase::down
                                       : s.what == 'm'                 ? TouchPhase::moved
                                                                       : TouchPhase::up,
                                       s.x, s.y);
            t.x += s.dx;
            t.y += s.dy;
            t.second = s.what == '2';
            t.mouse = g.mouse;
            got = playTouch(play, b, t);
        }
        // An expectation, not an assertion: the later steps still run, and the step number shows
        // where the reports first part.
        EXPECT_EQ(got, s.reported) << "step " << i;
    }
    EXPECT_EQ(b.holding, g.holding);
    // The hand is hidden while a block is held and stays hidden once the room is solved, when
    // nothing is held any more.
    EXPECT_EQ(play.handHidden, g.holding || play.solved);
    EXPECT_EQ(cellsOf(kRoomLayer, g.block), g.cells);
    EXPECT_EQ(Cell(play.handX, play.handY), g.hand);
}

INSTANTIATE_TEST_SUITE_P(Gestures, PlayTouchTest, ::testing::ValuesIn(kGestures),
                         [](const ::testing::TestParamInfo<Gesture>& info) {
                             std::string name;
                             // GoogleTest takes only letters, digits and underscores in a test's
                             // name, so spaces and punctuation are dropped; the names must still
                             // differ afterwards. The cast is needed because isalnum is undefined
                             // for a negative char.
                             for (const char* c = info.param.name; *c; c++)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// The finger takes up block 4 at (3, 3) and is still down at the restart. Lifting it on another
// cell would normally end the drag with a drop or a refusal; after the restart the lift belongs to
// no touch and must report none.
TEST(PlayTouchRestart, StartLetsGoOfTheFinger) {
    Board b;
    b.cell[kRoomLayer][3][3] = 4;
    PlayState play;
    playStart(play, b, 1);
    ASSERT_EQ(playTouch(play, b, touchOnCell(TouchPhase::down, 3, 3)), PlayEvent::pickedUp);
    playRestart(play, b);
    EXPECT_EQ(playTouch(play, b, touchOnCell(TouchPhase::up, 6, 6)), PlayEvent::none);
    EXPECT_FALSE(b.holding);
}

}  // namespace
