// The walk between rooms through the headless harness: entries, the bridge,
// the fairy's gift, the password and the building numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "overworld/gifts.h"
#include "overworld/walks.h"
#include "platform/platform.h"
#include "rules/level.h"
#include "rules/room_count.h"
#include "shell/passwords.h"
#include "shell/drawing.h"
#include "shell/prompts.h"
#include "walk_fixture.h"

namespace walk {
namespace {

const std::string kEnded = "Next Stage level 1 - 35 Ended\n";

int count(const std::vector<std::string>& events, const std::string& what) {
    return int(std::count(events.begin(), events.end(), what));
}

// The blocks room `room` starts with, by number.
std::set<int> blocksOf(int room) {
    Board board;
    std::set<int> blocks;
    if (!readLevelQuietly(room, board)) return blocks;
    for (auto& column : board.cell[0])
        for (int value : column)
            if (value > 0) blocks.insert(value);
    return blocks;
}

// The walk into a room hands over a gift exactly when that room brings a
// block no room before it had, the gift pictures in order (1 on the first
// such walk); the first room's blocks come without one.
TEST(Gifts, TheWalkBeforeEachNewBlockHandsItOver) {
    std::set<int> had = blocksOf(1);
    ASSERT_FALSE(had.empty()) << "no levels/ in the game folder";
    EXPECT_EQ(giftBlock(0), 0);
    int gifts = 0;
    for (int room = 2; room <= kRoomCount; ++room) {
        const std::set<int> blocks = blocksOf(room);
        ASSERT_FALSE(blocks.empty()) << "room " << room;
        bool brings = false;
        for (int b : blocks) brings = brings || !had.count(b);
        const int expected = brings ? ++gifts : 0;
        EXPECT_EQ(giftBlock(room - 1), expected) << "the walk into room " << room;
        had.insert(blocks.begin(), blocks.end());
    }
    for (int level : {-1, kRoomCount, 1000}) EXPECT_EQ(giftBlock(level), 0) << "level " << level;
}

using BetweenStageTest = WalkTest;

TEST_F(BetweenStageTest, ActionAtTheStartReplaysTheRoom) {
    currentLevel = 5;
    h->press(1, button::a);
    int frames = h->run(betweenStageScreen, betweenStage, 200);
    EXPECT_EQ(h->stateAfter(), game);
    EXPECT_EQ(currentLevel, 5);
    EXPECT_EQ(frames, 25);  // the climb takes 24 updates from frame 1
    EXPECT_EQ(h->log(), "Entered building" + kEnded);
    EXPECT_EQ(h->audio(), std::vector<std::string>{"music:stage"});  // no bridge, no gift
    EXPECT_EQ(countInRow(kBridgeRow, 0, 319, kYellow), 0);
}

// Entering the right building, after a walk with presses all along the way.
// Holding RIGHT from frame 0, the character stands at x = 30 + 3f when frame
// f reads its events, and reaches 267 from frame 79 on.
TEST_F(BetweenStageTest, OnlyTheBuildingsTakeTheAction) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> presses;  // frame, button
        int level;
        int state;
        std::string log;
    } cases[] = {
        {"several presses during the climb", {{80, button::start}, {81, button::a}, {90, button::y}, {100, button::stickClick}},
         8, game, "Entered building" + kEnded},
        {"select during the climb", {{80, button::a}, {85, button::select}}, 8, titleScreen, kEnded},
        {"no press at the door", {}, 7, Harness::kStopped, kEnded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h = nullptr;
        h = std::make_unique<Harness>();
        currentLevel = 7;  // no gift: nothing stops the walk
        h->hold(0, 78, button::right);
        for (int f = 1; f <= 78; ++f) h->press(f, f % 2 ? button::a : button::start);
        for (auto& p : c.presses) h->press(p.first, p.second);
        std::vector<int> xs;
        h->onFrame([&](int) { xs.push_back(characterX()); });
        h->run(betweenStageScreen, betweenStage, 140);
        EXPECT_EQ(currentLevel, c.level);
        EXPECT_EQ(h->stateAfter(), c.state);
        EXPECT_EQ(h->log(), c.log);
        ASSERT_GT(xs.size(), 79u);
        EXPECT_EQ(xs[77], 264);
        EXPECT_EQ(xs[78], 267);
        EXPECT_EQ(count(h->audio(), "sound:elf"), 0);
    }
}

TEST_F(BetweenStageTest, BridgeGrowsOnceAndItsSoundPlaysOnce) {
    currentLevel = 7;
    h->hold(0, 20, button::right);  // x 93 from frame 21: the bridge starts there
    h->hold(30, 35, button::left);  // back over 92 and forward again, twice
    h->hold(40, 45, button::right);
    h->hold(50, 55, button::left);
    h->hold(60, 65, button::right);
    std::vector<int> shown;
    h->onFrame([&](int) { shown.push_back(countInRow(kBridgeRow, 0, 319, kYellow)); });
    h->run(betweenStageScreen, betweenStage, 70);
    EXPECT_EQ(count(h->audio(), "sound:bridge"), 1);
    ASSERT_EQ(shown.size(), 70u);
    for (int f = 0; f <= 22; ++f) EXPECT_EQ(shown[f], 0) << "frame " << f;
    for (int k = 1; k <= 18; ++k) EXPECT_EQ(shown[22 + k], 5 * k) << "frame " << 22 + k;
    for (int f = 41; f < 70; ++f) EXPECT_EQ(shown[f], kBridgeWidth) << "frame " << f;
    if (HasFailure()) return;
    // Where the bridge starts: its left end at x 111.
    EXPECT_FALSE(same(h->pixel(110, kBridgeRow), kYellow));
    EXPECT_TRUE(same(h->pixel(111, kBridgeRow), kYellow));
}

// Level 35: the fairy hands over picture 10 (41 wide) and the right building
// leads to room 36. The character reaches x 150 in frame 39, touches the
// fairy, and waits while the gift falls from y -20 to its top.
TEST_F(BetweenStageTest, GiftIsHandedOverOnceAndTheWalkGoesOnToRoom36) {
    currentLevel = 35;
    h->hold(0, 99, button::right);
    h->hold(100, 119, button::left);  // back past x 150 ...
    h->hold(120, 200, button::right);  // ... and on to the door (x 267 in frame 173)
    h->press(175, button::a);
    std::vector<int> xs;
    std::vector<bool> fairy;
    int blockLeft = -1, blockRight = -1;
    bool numbersShown = false;
    h->onFrame([&](int f) {
        xs.push_back(characterX());
        fairy.push_back(same(h->pixel(180, 170), kGreen));
        if (f == 60) {  // the gift, drawn at y -20 + 3 * 21 = 43
            for (int x = 0; x < 320; ++x)
                if (same(h->pixel(x, 50), kRed)) {
                    if (blockLeft < 0) blockLeft = x;
                    blockRight = x;
                }
        }
        if (f == 0 && font) numbersShown = textShown("35", {0, 0, 0, 0}, 31, 102) && textShown("36", {0, 0, 0, 0}, 270, 102);
    });
    int frames = h->run(betweenStageScreen, betweenStage, 400);

    EXPECT_EQ(currentLevel, 36);
    EXPECT_EQ(h->stateAfter(), game);
    EXPECT_EQ(frames, 199);
    EXPECT_EQ(h->log(), "Sound Played\nEntered building" + kEnded);
    EXPECT_EQ(count(h->audio(), "sound:elf"), 1);
    ASSERT_EQ(xs.size(), 199u);
    EXPECT_EQ(xs[38], 147);
    for (int f = 39; f <= 94; ++f) EXPECT_EQ(xs[f], 150) << "frame " << f;
    EXPECT_EQ(xs[95], 153);
    EXPECT_EQ(xs[119], 105);
    EXPECT_EQ(xs[173], 267);
    EXPECT_TRUE(fairy[0]);
    EXPECT_TRUE(fairy[39]);   // drawn in the touch frame, gone after it
    EXPECT_FALSE(fairy[40]);
    EXPECT_FALSE(fairy[130]);
    EXPECT_EQ(blockLeft, 140);
    EXPECT_EQ(blockRight, 140 + giftWidth(10) - 1);
    if (font) {
        EXPECT_TRUE(numbersShown);
    }
}

TEST_F(BetweenStageTest, PasswordIsUncoveredByTheShip) {
    if (!font) GTEST_SKIP() << "no font.ttf in the game folder";
    currentLevel = 12;
    // The ship is at -32 + 3n after n moves; the text, the labelled
    // password, shows once it is past the text's left end (a 60-pixel text
    // at x 130: the 55th frame).
    const std::string text = passwordLabel(passwords[12]);
    EXPECT_EQ(text, std::string("Password: ") + passwords[12]);
    int left = 160 - textWidth(text.c_str()) / 2;
    int firstFrame = (left + 32) / 3;  // frame index, counted from 0
    std::vector<bool> shown;
    h->onFrame([&](int) { shown.push_back(textShown(text.c_str(), {25, 50, 50, 0}, left, 25)); });
    h->run(betweenStageScreen, betweenStage, firstFrame + 5);
    ASSERT_EQ(int(shown.size()), firstFrame + 5);
    EXPECT_FALSE(shown[firstFrame - 1]);
    for (int f = firstFrame; f < firstFrame + 5; ++f) EXPECT_TRUE(shown[f]) << "frame " << f;
}

// The bottom line says which button enters the building the character
// stands at, named for the input in hand, and how to walk elsewhere.
TEST_F(BetweenStageTest, PromptSaysWhichButtonEntersTheBuildingThere) {
    if (!font) GTEST_SKIP() << "no font.ttf in the game folder";
    currentLevel = 7;  // no fairy on the way
    const struct {
        int frame;
        InputKind input;
        WalkPlace place;
        int room;
    } cases[] = {
        {0, InputKind::keyboard, WalkPlace::left, 7},        // at the start, x 30
        {3, InputKind::xboxPad, WalkPlace::between, 7},      // walking right
        {90, InputKind::playStationPad, WalkPlace::right, 8}, // at the right building
    };
    h->hold(2, 100, button::right);
    std::vector<bool> shown(std::size(cases));
    h->onFrame([&](int f) {
        for (size_t i = 0; i < std::size(cases); ++i) {
            if (cases[i].frame != f) continue;
            const std::string text = walkPrompt(cases[i].input, cases[i].place, cases[i].room);
            shown[i] = textShown(text.c_str(), {255, 255, 255, 0}, 160 - textWidth(text.c_str()) / 2, bottomPromptY());
        }
        for (size_t i = 0; i < std::size(cases); ++i)
            if (cases[i].frame == f + 1) platformSetLastInput(cases[i].input);
    });
    platformSetLastInput(InputKind::keyboard);
    h->run(betweenStageScreen, betweenStage, 92);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_TRUE(shown[i]) << "frame " << cases[i].frame;
    platformSetLastInput(InputKind::keyboard);
}

// Levels outside the table never read it: no password, the rest as usual.
TEST_F(BetweenStageTest, LevelOutsideThePasswordTableShowsNoPassword) {
    for (int level : {36, -1, 1000}) {
        SCOPED_TRACE(level);
        h = nullptr;
        h = std::make_unique<Harness>();
        currentLevel = level;
        int topRowsWhite = 0;
        h->onFrame([&](int f) {
            if (f == 149) topRowsWhite = countInRow(35, 0, 319, kWhite);
        });
        h->run(betweenStageScreen, betweenStage, 150);
        EXPECT_EQ(topRowsWhite, 320);
        EXPECT_EQ(h->log(), kEnded);
    }
}

TEST_F(BetweenStageTest, MusicSwitchedOffPlaysNoTrack) {
    currentLevel = 7;
    musicOn = false;
    h->run(betweenStageScreen, betweenStage, 10);
    EXPECT_TRUE(h->audio().empty());
}

}  // namespace
}  // namespace walk
