// The menus' pointer, as the screen shows it: right beside the entry it
// points at, on that entry's line, nearer to it than to any other entry.
#include <string>
#include <vector>

#include "screens/front_end.h"
#include "screens_fixture.h"
#include "shell/progress_file.h"

namespace {

struct Box {
    int x0 = 320, y0 = 240, x1 = 0, y1 = 0;  // x1 and y1 one past the last pixel
    bool empty() const { return x1 <= x0; }
    void add(int x, int y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
    }
};

// The pointer's reds (its dark outline lies around them); the entries' black
// or the cleared rooms' green.
bool pointerPixel(SDL_Color c) { return c.r > 150 && c.r > c.g + 60 && c.r > c.b + 60; }
bool inkPixel(SDL_Color c) { return c.r + c.g + c.b < 150 || (c.g > c.r + 40 && c.g > c.b + 40); }

// The framed paper's inside, where the menus write.
constexpr int kLeft = 12, kRight = 308, kTop = 12, kBottom = 228;

Box pointerBox(const Harness& h) {
    Box b;
    for (int y = kTop; y < kBottom; ++y)
        for (int x = kLeft; x < kRight; ++x)
            if (pointerPixel(h.pixel(x, y))) b.add(x, y);
    return b;
}

// Ink outside the pointer (whose outline is dark too).
bool inkAt(const Harness& h, const Box& pointer, int x, int y) {
    const bool onPointer = x >= pointer.x0 - 1 && x <= pointer.x1 && y >= pointer.y0 - 1 && y <= pointer.y1;
    return !onPointer && inkPixel(h.pixel(x, y));
}

// The lines of text, top to bottom: runs of rows with ink.
std::vector<Box> lines(const Harness& h, const Box& pointer) {
    std::vector<Box> found;
    bool inLine = false;
    for (int y = kTop; y < kBottom; ++y) {
        bool ink = false;
        for (int x = kLeft; x < kRight && !ink; ++x) ink = inkAt(h, pointer, x, y);
        if (ink && !inLine) found.push_back(Box{kLeft, y, kRight, y + 1});
        if (ink) found.back().y1 = y + 1;
        inLine = ink;
    }
    return found;
}

// The entries on `line`, left to right: ink with less than 8 columns of gap.
std::vector<Box> entriesOn(const Harness& h, const Box& pointer, const Box& line) {
    std::vector<Box> found;
    int gap = 1000;
    for (int x = kLeft; x < kRight; ++x) {
        bool ink = false;
        for (int y = line.y0; y < line.y1 && !ink; ++y) ink = inkAt(h, pointer, x, y);
        if (!ink) {
            ++gap;
            continue;
        }
        if (gap >= 8) found.push_back(Box{x, line.y0, x + 1, line.y1});
        found.back().x1 = x + 1;
        gap = 0;
    }
    return found;
}

// The pointer beside entry `column` of text line `line`.
void expectBeside(const Harness& h, int line, int column, const char* what) {
    SCOPED_TRACE(what);
    const Box pointer = pointerBox(h);
    ASSERT_FALSE(pointer.empty());
    const std::vector<Box> all = lines(h, pointer);
    ASSERT_LT(line, int(all.size()));
    const std::vector<Box> entries = entriesOn(h, pointer, all[line]);
    ASSERT_LT(column, int(entries.size()));
    const Box& entry = entries[column];
    const int middle = (pointer.y0 + pointer.y1) / 2;
    EXPECT_GE(middle, entry.y0) << "on the entry's line";
    EXPECT_LT(middle, entry.y1) << "on the entry's line";
    const int gap = pointer.x0 - entry.x1;
    EXPECT_GE(gap, 0) << "right of the entry, not over it";
    EXPECT_LE(gap, 5) << "right beside it";
    if (column + 1 < int(entries.size())) {
        EXPECT_LT(gap, entries[column + 1].x0 - pointer.x1) << "nearer its entry than the next";
    }
}

using PointerTest = ScreenTest;

TEST_F(PointerTest, MoreRoomsPointsAtEachEntry) {
    for (int entry = 0; entry < 7; ++entry) {
        Harness h;
        if (!font) GTEST_SKIP() << "font.ttf not built";
        for (int i = 0; i < entry; ++i) h.press(1, button::down);
        h.run(moreRoomsScreen, moreRooms, 3);
        // Below the title; the day's entry has its result and streak under it.
        expectBeside(h, entry == 0 ? 1 : 3 + entry, 0, std::to_string(entry).c_str());
    }
}

TEST_F(PointerTest, RoomSelectPointsAtTheChosenRoomNotTheNextColumn) {
    const struct {
        int column, row;
    } cases[] = {{0, 0}, {1, 3}, {0, 9}, {2, 11}, {1, 11}};
    for (const auto& c : cases) {
        Harness h;
        if (!font) GTEST_SKIP() << "font.ttf not built";
        progress = Progress{};
        progress.best[0] = 40;  // one room cleared: its tick and green label count as its entry
        for (int i = 0; i < c.column; ++i) h.press(1, button::right);
        for (int i = 0; i < c.row; ++i) h.press(1, button::down);
        h.run(stageSelectScreen, stageSelect, 3);
        const std::string what = "Room " + std::to_string(1 + c.column + 3 * c.row);
        expectBeside(h, 1 + c.row, c.column, what.c_str());  // below the heading
    }
}

}  // namespace
