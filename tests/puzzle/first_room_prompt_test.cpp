// Room 1's prompt line: shown from entry, through pick-ups, drops outside
// the area and restarts, until the first block is dropped into the area;
// never in the other rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"
#include "puzzle/board_draw.h"
#include "puzzle/first_room_prompt.h"
#include "puzzle/puzzle_screens.h"
#include "room_pictures.h"
#include "shell/globals.h"

namespace {

// White pixels of the prompt's line at the bottom of the screen.
int promptPixels(const Harness& h) {
    int n = 0;
    for (int y = 226; y < 240; y++)
        for (int x = 0; x < 320; x++) {
            const SDL_Color c = h.pixel(x, y);
            n += c.r == 255 && c.g == 255 && c.b == 255;
        }
    return n;
}

TEST(FirstRoomPrompt, StaysUntilTheFirstBlockIsDroppedIntoTheArea) {
    using namespace button;
    // The hand from (10, 8) onto block 1 at (2, 5); the block from there up
    // to (1, 2), in the corridor, or down to (1, 6), outside it.
    const std::vector<int> toBlock = {upLeft, upLeft, upLeft, left, left, left, left, left, a};
    const std::vector<int> intoArea = {upLeft, up, up, a};
    const std::vector<int> outside = {downLeft, a};
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        const char* what;
        int room;
        std::vector<int> presses;
        bool shownAtEnd;
    } cases[] = {
        {"room 1, nothing done", 1, {}, true},
        {"a block picked up", 1, toBlock, true},
        {"a block dropped outside the area", 1, join(toBlock, outside), true},
        {"the room started again", 1, join(toBlock, {start}), true},
        {"a block dropped into the area", 1, join(toBlock, intoArea), false},
        {"dropped in, then the room started again", 1, join(join(toBlock, intoArea), {start}), false},
        {"room 2", 2, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir scratch{"levels"};
        std::filesystem::create_directory("levels");
        scratch.write("levels/level" + std::to_string(c.room) + ".lev", levelFile(kCorridor));
        currentLevel = c.room;
        Harness h;
        for (size_t i = 0; i < c.presses.size(); i++) h.press(int(i) + 1, c.presses[i]);
        std::vector<bool> shown;
        std::vector<int> drawn;
        h.onFrame([&](int) {
            shown.push_back(firstRoomPromptShown());
            drawn.push_back(promptPixels(h));
        });
        const int frames = int(c.presses.size()) + 3;
        h.run(Game, game, frames);
        ASSERT_EQ(int(shown.size()), frames);
        EXPECT_EQ(shown[0], c.room == 1) << "from the first frame";
        EXPECT_EQ(shown.back(), c.shownAtEnd);
        // Once gone it stays gone; and it is drawn exactly while it shows.
        for (size_t f = 1; f < shown.size(); f++) EXPECT_TRUE(shown[f - 1] || !shown[f]) << f;
        for (size_t f = 0; f < shown.size(); f++) EXPECT_EQ(drawn[f] > 50, bool(shown[f])) << f;
        if (!c.shownAtEnd && c.room == 1) {
            // It went with the drop, in that very frame.
            const size_t dropFrame = toBlock.size() + intoArea.size();
            EXPECT_TRUE(shown[dropFrame - 1]);
            EXPECT_FALSE(shown[dropFrame]);
        }
    }
}

// The same drops made by touch and by the mouse: the prompt follows the
// drop whatever made it, with the drop's sound.
TEST(FirstRoomPrompt, GoesWithTheFirstBlockDroppedIntoTheAreaByTouchOrMouse) {
    // Block 1 lies at (2, 5); a finger carries it two rows above itself, a
    // mouse right under it.
    auto at = [](PictureTouch::Phase phase, int x, int y, bool mouse) {
        PictureTouch t{phase, cellLeft(x) + kCellSize / 2, cellTop(y) + kCellSize / 2};
        t.mouse = mouse;
        return t;
    };
    const struct {
        const char* what;
        bool mouse;
        int toX, toY;  // where the finger or the pointer is lifted
        bool shownAtEnd;
    } cases[] = {
        {"a finger drags the block into the area", false, 1, 4, false},
        {"a finger drags it outside the area", false, 1, 8, true},
        {"the mouse drags it into the area", true, 1, 2, false},
        {"the mouse drags it outside", true, 1, 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir scratch{"levels"};
        std::filesystem::create_directory("levels");
        scratch.write("levels/level1.lev", levelFile(kCorridor));
        currentLevel = 1;
        Harness h;
        h.touch(2, at(PictureTouch::down, 2, 5, c.mouse));
        h.touch(3, at(PictureTouch::moved, c.toX, c.toY, c.mouse));
        h.touch(4, at(PictureTouch::up, c.toX, c.toY, c.mouse));
        std::vector<bool> shown;
        h.onFrame([&](int) { shown.push_back(firstRoomPromptShown()); });
        h.run(Game, game, 7);
        ASSERT_EQ(shown.size(), 7u);
        EXPECT_TRUE(shown[3]) << "shown while the block is carried";
        EXPECT_EQ(shown[4], c.shownAtEnd) << "the drop's own frame";
        EXPECT_EQ(shown.back(), c.shownAtEnd);
        const std::vector<std::string> sounds(h.audio().begin(), h.audio().end());
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound:drop"), sounds.end());
    }
}

}  // namespace
