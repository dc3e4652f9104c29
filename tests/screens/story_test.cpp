// The story screen: which levels have a story, the typewriter and its pages,
// and the ways out.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "rules/level.h"
#include "rules/room_count.h"
#include "screens/front_end.h"
#include "screens/story.h"
#include "screens_fixture.h"
#include "shell/passwords.h"

namespace {

// The blocks room `room` starts with, by number.
std::set<int> blocksOf(int room) {
    Board board;
    std::set<int> blocks;
    if (readLevelQuietly(room, board))
        for (auto& column : board.cell[0])
            for (int value : column)
                if (value > 0) blocks.insert(value);
    return blocks;
}

bool says(int story, const char* words) { return std::strstr(storyTexts[story], words) != nullptr; }

// Each story is told once, after the start or a room, and what the old man
// promises holds in the room the player meets next; the last one's password
// opens room select and the credits follow it.
TEST(StoryRules, EachStoryIsToldOnceAndHoldsForWhatFollows) {
    int toldAfter[kStoryCount];
    std::fill(std::begin(toldAfter), std::end(toldAfter), -1);
    for (int room = -1; room <= kRoomCount + 1; ++room) {
        const int story = storyForRoom(room);
        if (story < 0) continue;
        ASSERT_LT(story, kStoryCount) << room;
        EXPECT_EQ(toldAfter[story], -1) << "story " << story << " told twice";
        toldAfter[story] = room;
        EXPECT_GE(room, 0);
        EXPECT_LE(room, kRoomCount);
        EXPECT_GE(StoryReader(storyTexts[story]).pageCount(), 1) << story;
    }
    for (int story = 0; story < kStoryCount; ++story) {
        const int room = toldAfter[story];
        ASSERT_GE(room, 0) << "story " << story << " is never told";
        EXPECT_EQ(storyExit(room), room < kRoomCount ? betweenStage : credits) << room;
        if (says(story, "simple three-block")) {
            EXPECT_EQ(blocksOf(room + 1).size(), 3u) << story;
        }
        if (says(story, "12 different\nshapes")) {
            EXPECT_EQ(blocksOf(room + 1).size(), 12u) << story;
        }
        if (says(story, "another square block")) {
            EXPECT_EQ(room + 1, kRoomCount) << "the last level";
            std::set<int> before;
            for (int r = 1; r <= room; ++r)
                for (int b : blocksOf(r)) before.insert(b);
            std::set<int> added;
            for (int b : blocksOf(room + 1))
                if (!before.count(b)) added.insert(b);
            EXPECT_EQ(added.size(), 1u) << "one new block in the last room";
        }
        if (says(story, "the password is 'kiwi'")) {
            EXPECT_EQ(room, kRoomCount);
            EXPECT_EQ(getLevel("KIWI"), 0) << "the room select password";
        }
    }
    // The promises above were all found in the texts.
    int promises = 0;
    for (const char* words : {"simple three-block", "12 different\nshapes", "another square block",
                              "the password is 'kiwi'"})
        for (int story = 0; story < kStoryCount; ++story) promises += says(story, words);
    EXPECT_EQ(promises, 4);
}

TEST(StoryRules, TypesOneCharacterEverySecondTickAndANewPageStartsEmpty) {
    StoryReader reader("ab\ncd$xyz");
    EXPECT_STREQ(reader.pageText(), "ab\ncd");
    reader.tick();
    EXPECT_EQ(reader.shown(), 0);
    reader.tick();
    EXPECT_EQ(reader.shown(), 1);
    for (int i = 0; i < 4; ++i) reader.tick();
    EXPECT_EQ(reader.shown(), 3);  // the line break costs a step like a letter

    EXPECT_TRUE(reader.nextPage());  // mid-page: straight to the next
    EXPECT_EQ(reader.page(), 1);
    EXPECT_EQ(reader.shown(), 0);
    for (int i = 0; i < 20; ++i) reader.tick();
    EXPECT_EQ(reader.shown(), 3);  // stops at the end of the page
    EXPECT_FALSE(reader.nextPage());
    EXPECT_EQ(reader.page(), 1);
}

using StoryTest = ScreenTest;

TEST_F(StoryTest, LevelsWithoutAStoryGoStraightOn) {
    for (int level : {1, 2, 13, 34}) {
        currentLevel = level;
        Harness h;
        EXPECT_EQ(h.run(oldManScreen, oldMan), 0) << level;
        EXPECT_EQ(h.stateAfter(), betweenStage) << level;
        EXPECT_TRUE(h.audio().empty()) << level;
    }
}

TEST_F(StoryTest, ThirdStoryHasThreePagesThenLeavesToTheWalk) {
    currentLevel = 35;
    Harness h;
    h.press(5, button::a);
    h.press(10, button::y);
    h.press(15, button::stickClick);
    EXPECT_EQ(h.run(oldManScreen, oldMan), 16);
    EXPECT_EQ(h.stateAfter(), betweenStage);
    EXPECT_EQ(h.audio(), std::vector<std::string>{"music:oldman"});
}

TEST_F(StoryTest, LeavingGoesToTheWalkOrAfterTheLastRoomToTheCredits) {
    struct Case {
        int level;
        int button;
        int state;
    };
    const Case cases[] = {
        {36, button::a, credits},        // one page: A on the last page leaves
        {36, button::b, credits},
        {0, button::b, betweenStage},    // B skips from the first page
        {11, button::x, betweenStage},
        {12, button::select, titleScreen},
    };
    for (const Case& c : cases) {
        currentLevel = c.level;
        Harness h;
        h.press(3, c.button);
        EXPECT_EQ(h.run(oldManScreen, oldMan), 4) << c.level << " " << c.button;
        EXPECT_EQ(h.stateAfter(), c.state) << c.level << " " << c.button;
    }
}

TEST_F(StoryTest, StartAndTheShouldersDoNothing) {
    currentLevel = 36;
    Harness h;
    h.press(2, {button::start, button::l, button::r, button::up});
    EXPECT_EQ(h.run(oldManScreen, oldMan, 10), 10);
    EXPECT_EQ(h.stateAfter(), Harness::kStopped);
}

TEST_F(StoryTest, NoMusicStartsWhenMusicIsOff) {
    musicOn = false;
    Harness h;
    h.run(oldManScreen, oldMan, 3);
    EXPECT_TRUE(h.audio().empty());
}

// The page is typed on screen: compare the text band with a frame where
// nothing is typed yet, and check A restarts it on the next page.
TEST_F(StoryTest, TextAppearsOnTheSecondFrameAndANewPageStartsBlank) {
    ScratchDir dir({"graphics"});
    writePicture(dir, "oldman", 320, 240, 255, 255, 255);
    currentLevel = 0;
    Harness h;
    std::vector<std::vector<Uint16>> bands;
    h.onFrame([&](int) { bands.push_back(rows(screen, 50, 70)); });
    h.press(20, button::a);
    h.run(oldManScreen, oldMan, 21);
    ASSERT_EQ(bands.size(), 21u);
    EXPECT_NE(bands[0], bands[1]) << "the first letter shows on the second frame";
    EXPECT_NE(bands[0], bands[19]);
    EXPECT_EQ(bands[0], bands[20]) << "the next page starts blank";
}

// The line at the bottom says what A does: the next page at once while the
// page is typed, the next page once it is whole, go on from the last page
// (typed or not); it is there from the first frame.
TEST_F(StoryTest, ThePromptFollowsThePage) {
    ScratchDir dir({"graphics"});
    writePicture(dir, "oldman", 320, 240, 40, 40, 40);
    std::vector<std::vector<Uint16>> bands;
    for (int level : {36, 0}) {  // one page; two pages
        currentLevel = level;
        Harness h;
        h.onFrame([&](int frame) {
            if (frame == 0 || frame == 399) bands.push_back(rows(screen, 220, 239));
        });
        h.run(oldManScreen, oldMan, 400);  // every page is whole long before
    }
    ASSERT_EQ(bands.size(), 4u);
    const std::vector<Uint16> plain(bands[0].size(), bands[0][0]);
    EXPECT_NE(bands[0], plain) << "drawn from the first frame";
    EXPECT_EQ(bands[0], bands[1]) << "the last page: A goes on, typed or not";
    EXPECT_NE(bands[2], bands[0]) << "a first page: A turns it";
    EXPECT_NE(bands[2], bands[3]) << "while typed, A turns it at once";
    EXPECT_NE(bands[3], bands[0]);
}

}  // namespace
