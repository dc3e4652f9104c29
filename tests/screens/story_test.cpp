// The story screen: which levels have a story, the typewriter and its pages,
// and the ways out.
#include <cstring>

#include "screens/front_end.h"
#include "screens/story.h"
#include "screens_fixture.h"

namespace {

TEST(StoryRules, FiveLevelsHaveAStoryOfKnownPages) {
    struct Case {
        int level;
        int story;
        int pages;
    };
    const Case cases[] = {{0, 0, 2}, {11, 1, 2}, {12, 2, 2}, {35, 3, 3}, {36, 4, 1}};
    for (const Case& c : cases) {
        ASSERT_EQ(storyForRoom(c.level), c.story) << c.level;
        StoryReader reader(storyTexts[c.story]);
        EXPECT_EQ(reader.pageCount(), c.pages) << c.level;
    }
    for (int level : {1, 2, 10, 13, 34, 37, -1}) EXPECT_EQ(storyForRoom(level), -1) << level;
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

}  // namespace
