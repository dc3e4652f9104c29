// The menu cursor on its own: moves a cell at a time with the menu sound,
// stops at the grid's edges and where a short last row ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "shell/assets.h"
#include "shell/globals.h"
#include "shell/grid_cursor.h"

namespace {

int menuSounds = 0;
void countMenuSounds(const char* kind, int slot) {
    if (std::string(kind) == "sound" && slot == sound::menu) ++menuSounds;
}

struct CursorCase {
    const char* name;
    int columns, rows, lastRowColumns;
    std::vector<int> presses;
    int column, row;  // where the cursor ends
    int sounds;       // menu sounds: one a move made
};

void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

using button::down;
using button::left;
using button::right;
using button::up;

const CursorCase kCases[] = {
    {"starts_top_left", 3, 12, 3, {}, 0, 0, 0},
    {"down_a_column", 1, 3, 1, {down, down}, 0, 2, 2},
    {"stops_at_the_bottom", 1, 3, 1, {down, down, down, down}, 0, 2, 2},
    {"stops_at_the_top", 1, 3, 1, {up, down, up, up}, 0, 0, 2},
    {"stops_at_the_right", 3, 12, 3, {right, right, right}, 2, 0, 2},
    {"stops_at_the_left", 3, 12, 3, {left, right, left, left}, 0, 0, 2},
    {"last_cell_of_a_full_grid", 3, 12, 3, {right, right, down, down, down, down, down, down, down, down, down, down,
                                            down, down}, 2, 11, 13},
    // Seven letters a row, the last row holding five.
    {"into_the_short_row_below_it", 7, 4, 5, {right, right, right, right, down, down, down}, 4, 3, 7},
    {"not_past_where_the_short_row_ends", 7, 4, 5, {right, right, right, right, right, down, down, down}, 5, 2, 7},
    {"along_the_short_row_to_its_end", 7, 4, 5, {down, down, down, right, right, right, right, right, right}, 4, 3, 7},
    {"up_out_of_the_short_row", 7, 4, 5, {down, down, down, right, up}, 1, 2, 5},
    // A last row of one: the 37th room of three columns.
    {"not_below_a_last_row_of_one", 3, 13, 1, {right, down, down, down, down, down, down, down, down, down, down,
                                               down, down}, 1, 11, 12},
    {"into_a_last_row_of_one", 3, 13, 1, {down, down, down, down, down, down, down, down, down, down, down, down,
                                          right}, 0, 12, 12},
};

class GridCursorMoves : public ::testing::TestWithParam<CursorCase> {};

TEST_P(GridCursorMoves, EndsWhereTheGridLetsIt) {
    const CursorCase& c = GetParam();
    Harness h({false, false, false});
    audioAvailable = soundOn = true;  // the observer hears every effect; none plays without a mixer
    menuSounds = 0;
    setAudioObserver(countMenuSounds);
    GridCursor cursor("./graphics/select.png", SDL_SRCCOLORKEY, c.columns, c.rows, c.lastRowColumns);
    for (int b : c.presses) EXPECT_TRUE(cursor.move(b));
    setAudioObserver(nullptr);
    EXPECT_EQ(cursor.getColumn(), c.column);
    EXPECT_EQ(cursor.getRow(), c.row);
    EXPECT_EQ(menuSounds, c.sounds);
}

INSTANTIATE_TEST_SUITE_P(Presses, GridCursorMoves, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CursorCase>& info) { return std::string(info.param.name); });

// Every other button is the screen's: not taken, no move, no sound.
TEST(GridCursor, LeavesEveryOtherButtonToTheScreen) {
    Harness h({false, false, false});
    audioAvailable = soundOn = true;
    menuSounds = 0;
    setAudioObserver(countMenuSounds);
    GridCursor cursor("./graphics/select.png", SDL_SRCCOLORKEY, 3, 3);
    ASSERT_TRUE(cursor.move(button::right));
    for (int b : {button::a, button::b, button::start, button::select, button::l, button::r, button::volUp,
                  button::downRight, button::stickClick})
        EXPECT_FALSE(cursor.move(b)) << b;
    setAudioObserver(nullptr);
    EXPECT_EQ(cursor.getColumn(), 1);
    EXPECT_EQ(cursor.getRow(), 0);
    EXPECT_EQ(menuSounds, 1);
}

}  // namespace
