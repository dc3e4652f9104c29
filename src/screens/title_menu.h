// The title menu's entries and the rows of the frame that holds them in the
// title picture: the title screen draws and hits them, the picture's recipe
// draws the frame around them (reading this file through
// tools/game_facts.py), and the tests name the entries.
#pragma once

#include "shell/frame_loop.h"

// The menu's entries, top to bottom, each in the next row of the frame;
// Continue is shown only once there is progress.
enum class TitleEntry { continueGame, newGame, password, options, controls, moreRooms, credits };
constexpr int kTitleEntries = int(TitleEntry::credits) + 1;

namespace title_menu {
// The frame in the title picture, wood around parchment: x, y, w, h.
constexpr int kFrame[] = {60, 40, 170, 190};
constexpr int kFrameBorder = 5;  // the wood
// The cursor's place in each row of the frame, top to bottom; the row's
// label is 24 pixels to the right of it and 9 higher.
constexpr int kCursorX = 71;
constexpr int kRowCursorY[] = {55, 79, 103, 127, 151, 175, 199};
constexpr int kRows = sizeof kRowCursorY / sizeof kRowCursorY[0];
constexpr int kLabelDX = 24;
// A label's doubled width at most, short of the menu's frame (its bold copy and shadow aside).
constexpr int kTitleLabelWidth = 124;
constexpr int kLabelDY = -9;
constexpr int kRowHeight = 24;
// A tap on a row hits its cursor and its label: from 7 pixels left of the
// cursor, this wide.
constexpr int kRowTapDX = -7;
constexpr int kRowTapWidth = 162;
// The names of the entries, in TitleEntry's order, for logs and tests.
constexpr const char* kEntryNames[] = {"continueGame", "newGame", "password", "options",
                                       "controls", "moreRooms", "credits"};
static_assert(sizeof kEntryNames / sizeof kEntryNames[0] == kTitleEntries, "a name for each entry");

constexpr bool rowsInsideTheParchment() {
    for (int y : kRowCursorY)
        if (y + kLabelDY < kFrame[1] + kFrameBorder || y + kLabelDY + kRowHeight > kFrame[1] + kFrame[3] - kFrameBorder)
            return false;
    return kRows >= kTitleEntries;
}
static_assert(rowsInsideTheParchment(), "the frame has a row for each entry, inside its parchment");
}  // namespace title_menu

// The part of the frame a tap on row `row` hits: its cursor and its label.
TapBox titleRowBox(int row);

// The row `entry` takes on the menu now, with the player's progress as it
// is; -1 while it is not shown.
int titleMenuRow(TitleEntry entry);
