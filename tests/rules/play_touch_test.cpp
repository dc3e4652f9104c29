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
// cell (x, y), or a button pressed ('B', 'X'), with what the rule reports.
struct Step {
    char what;
    int x, y;
    PlayEvent reported;
};

struct Gesture {
    const char* name;
    std::vector<Step> steps;
    bool holding;       // a block is held at the end
    Cells block6;       // where the two-cell block 6 lies in the room at the end
    Cell hand;          // the hand's cell at the end
};

void PrintTo(const Gesture& g, std::ostream* os) { *os << g.name; }

constexpr PlayEvent none = PlayEvent::none, pickedUp = PlayEvent::pickedUp, dropped = PlayEvent::dropped,
                    refused = PlayEvent::refused, solved = PlayEvent::solved;
const Cells kBlock6AtStart = shapeAt({"##"}, 12, 12);

// Room 3 drawn small: an outlined single cell at (2, 3), a one-cell block 5
// at (10, 8) and the two-cell block 6 at (12, 12).
const Gesture kGestures[] = {
    {"a tap on the floor brings the hand", {{'d', 4, 4, none}, {'u', 4, 4, none}}, false, kBlock6AtStart, {4, 4}},
    {"a finger sliding over the floor leads the hand and takes up nothing",
     {{'d', 4, 4, none}, {'m', 12, 12, none}, {'u', 12, 12, none}}, false, kBlock6AtStart, {12, 12}},
    {"a tap on a block takes it up and keeps it",
     {{'d', 13, 12, pickedUp}, {'u', 13, 12, none}}, true, {}, {13, 12}},
    {"a block dragged is put down where the finger leaves it",
     {{'d', 12, 12, pickedUp}, {'m', 13, 11, none}, {'u', 14, 10, dropped}}, false, shapeAt({"##"}, 14, 10), {15, 10}},
    {"a tap after taking up puts the block down where it is, wherever the tap",
     {{'d', 12, 12, pickedUp}, {'u', 12, 12, none}, {'d', 0, 0, none}, {'u', 0, 0, dropped}}, false,
     kBlock6AtStart, {13, 12}},
    {"a finger anywhere carries the held block by its own way",
     {{'d', 12, 12, pickedUp}, {'u', 12, 12, none}, {'d', 1, 1, none}, {'m', 1, 2, none}, {'u', 2, 3, dropped}},
     false, shapeAt({"##"}, 13, 14), {14, 14}},
    {"a drop on a taken cell is refused and the block stays with the player",
     {{'d', 12, 12, pickedUp}, {'u', 10, 8, refused}, {'d', 5, 5, none}, {'u', 5, 5, refused},
      {'d', 5, 5, none}, {'u', 5, 6, dropped}}, false, shapeAt({"##"}, 10, 9), {11, 9}},
    {"the block is held back at the board's edge and follows again from there",
     {{'d', 12, 12, pickedUp}, {'m', 30, 12, none}, {'m', 19, 12, none}, {'u', 17, 12, dropped}}, false,
     shapeAt({"##"}, 17, 12), {18, 12}},
    {"a finger put down off the board is ignored to the end",
     {{'d', 5, -1, none}, {'m', 12, 12, none}, {'u', 12, 12, none}}, false, kBlock6AtStart, {kHandStartX, kHandStartY}},
    {"a second finger is ignored",
     {{'d', 12, 12, pickedUp}, {'d', 4, 4, none}, {'u', 14, 12, dropped}}, false, shapeAt({"##"}, 14, 12), {15, 12}},
    {"turned with a button between two taps",
     {{'d', 12, 12, pickedUp}, {'u', 12, 12, none}, {'B', 0, 0, PlayEvent::turned}, {'d', 0, 0, none},
      {'u', 0, 0, dropped}}, false, shapeAt({"#", "#"}, 13, 12), {13, 13}},
    {"the outline filled by touch solves the room and later touches do nothing",
     {{'d', 10, 8, pickedUp}, {'m', 2, 3, none}, {'u', 2, 3, solved}, {'d', 12, 12, none}, {'u', 12, 12, none}},
     false, kBlock6AtStart, {2, 3}},
};

class PlayTouchTest : public RulesTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(PlayTouchTest, TheBoardAnswersTheGesture) {
    const Gesture& g = GetParam();
    putCells(kRoomLayer, shapeAt({"###", "#.#", "###"}, 1, 2), -1);
    b.cell[kRoomLayer][10][8] = 5;
    putCells(kRoomLayer, kBlock6AtStart, 6);
    PlayState play;
    playStart(play, b, 3);
    for (size_t i = 0; i < g.steps.size(); i++) {
        const Step& s = g.steps[i];
        const PlayEvent got = s.what == 'B' ? playPress(play, b, button::b)
                              : s.what == 'X' ? playPress(play, b, button::x)
                              : playTouch(play, b, s.what == 'd' ? TouchPhase::down
                                                   : s.what == 'm' ? TouchPhase::moved : TouchPhase::up,
                                          s.x, s.y);
        EXPECT_EQ(got, s.reported) << "step " << i;
    }
    EXPECT_EQ(b.holding, g.holding);
    EXPECT_EQ(play.handHidden, g.holding || play.solved);
    EXPECT_EQ(cellsOf(kRoomLayer, 6), g.block6);
    EXPECT_EQ(Cell(play.handX, play.handY), g.hand);
}

INSTANTIATE_TEST_SUITE_P(Gestures, PlayTouchTest, ::testing::ValuesIn(kGestures),
                         [](const ::testing::TestParamInfo<Gesture>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; c++)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

TEST(PlayTouchRestart, StartLetsGoOfTheFinger) {
    Board b;
    b.cell[kRoomLayer][3][3] = 4;
    PlayState play;
    playStart(play, b, 1);
    ASSERT_EQ(playTouch(play, b, TouchPhase::down, 3, 3), PlayEvent::pickedUp);
    playRestart(play, b);
    EXPECT_EQ(playTouch(play, b, TouchPhase::up, 6, 6), PlayEvent::none);
    EXPECT_FALSE(b.holding);
}

}  // namespace
