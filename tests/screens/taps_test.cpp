// Taps on the front-end screens: each entry where the screen draws it, the
// letters of the grid, taps off the entries, and the screens a tap goes on
// from. Taps land where a player sees the labels (measured on the drawn
// screens), not where the code says its boxes are.
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "rules/room_count.h"
#include "screens/front_end.h"
#include "screens/letter_grid.h"
#include "screens/title_menu.h"
#include "screens_fixture.h"
#include "shell/played_room.h"
#include "shell/passwords.h"
#include "shell/progress_file.h"

namespace {

using TapTest = ScreenTest;

// The middle of a title entry's label, row 0 at the top of the frame.
constexpr int kTitleLabelX = 140;
int titleLabelY(int row) { return 58 + 24 * row; }

// The middle of letter i (0 for A) of the letter grid.
int letterX(int i) { return 52 + 35 * (i % 7); }
int letterY(int i) { return 81 + 35 * (i / 7); }

// Taps that type `text` on the letter grid, one a frame from `frame`.
void tapLetters(Harness& h, int frame, const std::string& text) {
    for (char c : text) {
        const int i = c - 'A';
        h.tap(frame, letterX(i), letterY(i));
        frame += 2;
    }
}

TEST_F(TapTest, TitleEntriesAreChosenByATapOnTheirLabel) {
    struct Case {
        bool withProgress;
        TitleEntry entry;
        int state;
    };
    const Case cases[] = {
        {false, TitleEntry::newGame, oldMan},     {false, TitleEntry::password, passwordEntry},
        {false, TitleEntry::options, options},    {false, TitleEntry::controls, controls},
        {false, TitleEntry::moreRooms, moreRooms}, {false, TitleEntry::credits, credits},
        {true, TitleEntry::continueGame, oldMan}, {true, TitleEntry::newGame, oldMan},
        {true, TitleEntry::credits, credits},
    };
    for (const Case& c : cases) {
        currentLevel = 17;
        Harness h;
        if (c.withProgress) progress.furthest = 4;
        const int row = titleMenuRow(c.entry);
        h.tap(1, kTitleLabelX, titleLabelY(row));
        h.run(titleMenuScreen, titleScreen, 10);
        EXPECT_EQ(h.stateAfter(), c.state) << "row " << row;
        if (c.state == oldMan) {
            EXPECT_EQ(currentLevel, c.entry == TitleEntry::continueGame ? 4 : 0) << "row " << row;
        }
        EXPECT_EQ(soundsIn(h.audio()), std::vector<std::string>{"sound:select"}) << "row " << row;
        progress = Progress();
    }
}

// Beside the frame, below the last entry, a finger only sliding or lifting,
// a second finger or the right button: nothing.
TEST_F(TapTest, TitleIgnoresTapsOffTheEntriesAndFingersNotGoingDown) {
    Harness h;
    h.tap(1, 20, 100);
    h.tap(3, 300, 100);
    h.tap(5, kTitleLabelX, titleLabelY(title_menu::kRows - 1));  // no entry in the last row without progress
    h.touch(7, PictureTouch::moved, kTitleLabelX, titleLabelY(0));
    h.touch(8, PictureTouch::up, kTitleLabelX, titleLabelY(0));
    PictureTouch second{PictureTouch::down, kTitleLabelX, titleLabelY(0)};
    second.second = true;
    h.touch(9, second);
    h.run(titleMenuScreen, titleScreen, 12);
    EXPECT_EQ(h.stateAfter(), Harness::kStopped);
    EXPECT_EQ(soundsIn(h.audio()), std::vector<std::string>{});
}

TEST_F(TapTest, OptionsRowsSwitchAndStepAsTheirButtonsDo) {
    struct Case {
        int x, y;
        bool sound, music;
        int volume;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {150, 47, false, true, 128, {}},  // sound off: its own click is silent
        {150, 67, true, false, 128, {"sound:select"}},
        {130, 87, true, true, 120, {"sound:menu"}},  // the volume line's left half: down
        {210, 87, true, true, 128, {}},              // its right half: up, already full
    };
    for (const Case& c : cases) {
        ScreenTest::SetUp();
        Harness h;
        h.tap(1, c.x, c.y);
        h.run(optionsScreen, options, 5);
        EXPECT_EQ(h.stateAfter(), Harness::kStopped) << c.x << "," << c.y;
        EXPECT_EQ(soundOn, c.sound) << c.x << "," << c.y;
        EXPECT_EQ(musicOn, c.music) << c.x << "," << c.y;
        EXPECT_EQ(volume, c.volume) << c.x << "," << c.y;
        EXPECT_EQ(soundsIn(h.audio()), c.sounds) << c.x << "," << c.y;
    }
    ScreenTest::SetUp();
    Harness h;
    h.tap(1, 210, 87);  // up from 120
    h.tap(3, 160, 200);  // off the lines: back, as B
    volume = 120;
    h.run(optionsScreen, options, 10);
    EXPECT_EQ(volume, 128);
    EXPECT_EQ(h.stateAfter(), titleScreen);
}

TEST_F(TapTest, APasswordIsTypedByTapsOnItsLetters) {
    Harness h;
    tapLetters(h, 1, passwords[5]);
    h.run(passwordEntryScreen, passwordEntry, 20);
    EXPECT_EQ(h.stateAfter(), oldMan);
    EXPECT_EQ(currentLevel, 5);
    EXPECT_EQ(soundsIn(h.audio()), std::vector<std::string>(4, "sound:select"));
}

TEST_F(TapTest, PasswordTapsOffTheLettersGoBack) {
    for (auto [x, y] : {std::pair{160, 30}, {300, 120}, {letterX(26), letterY(26)}}) {  // the text, beside G, after Z
        Harness h;
        h.tap(1, letterX(0), letterY(0));
        h.tap(3, x, y);
        h.run(passwordEntryScreen, passwordEntry, 10);
        EXPECT_EQ(h.stateAfter(), titleScreen) << x << "," << y;
    }
}

// Every dark pixel of the drawn grid lies in the cell of the letter it
// belongs to, so a tap on what the player sees hits that letter.
TEST_F(TapTest, EachDrawnLetterLiesInItsCell) {
    Harness h;
    if (!font) GTEST_SKIP() << "no font";
    h.run(passwordEntryScreen, passwordEntry, 1);
    int inked = 0;
    for (int y = 60; y < 220; ++y)
        for (int x = 0; x < 320; ++x) {
            const SDL_Color c = h.pixel(x, y);
            if (c.r > 60 || c.g > 60 || c.b > 60) continue;
            ++inked;
            int cells = 0;
            for (int i = 0; i < 26; ++i) cells += letterBox(i).holds(x, y);
            EXPECT_EQ(cells, 1) << "ink at " << x << "," << y;
        }
    EXPECT_GT(inked, 26 * 5);
}

TEST_F(TapTest, RoomSelectChoosesTheRoomTapped) {
    struct Case {
        int room;
        int x, y;
    };
    const Case cases[] = {{1, 70, 47}, {5, 152, 61}, {36, 234, 201}, {34, 52, 201}};
    for (const Case& c : cases) {
        Harness h;
        h.tap(1, c.x, c.y);
        h.run(stageSelectScreen, stageSelect, 5);
        EXPECT_EQ(h.stateAfter(), oldMan) << "room " << c.room;
        EXPECT_EQ(currentLevel, c.room - 1) << "room " << c.room;
        EXPECT_EQ(soundsIn(h.audio()), std::vector<std::string>{"sound:select"});
    }
    Harness h;
    h.tap(1, 160, 20);  // the heading
    h.run(stageSelectScreen, stageSelect, 5);
    EXPECT_EQ(h.stateAfter(), titleScreen);
}

class MoreRoomsTapTest : public ScreenTest {
protected:
    void TearDown() override {
        playCampaign();
        ScreenTest::TearDown();
    }
};

// The middle of the entries' lines, top to bottom: the day's room, easy,
// medium, hard, a code, past days, statistics.
int moreRoomsEntryY(int entry) {
    const int top[] = {56, 104, 124, 144, 164, 184, 204};
    return top[entry] + 7;
}

TEST_F(MoreRoomsTapTest, TheDaysRoomAndACodeByTaps) {
    {
        Harness h;
        h.tap(1, 120, moreRoomsEntryY(0));
        h.run(moreRoomsScreen, moreRooms, 200);
        EXPECT_EQ(h.stateAfter(), game);
        ASSERT_EQ(playedRoom().kind, RoomKind::made);
        EXPECT_EQ(codeDifficulty(playedRoom().code), codeDifficulty(dayCode(int64_t(time(nullptr)))));
        playCampaign();
    }
    Harness h;
    h.tap(1, 100, moreRoomsEntryY(4));
    tapLetters(h, 3, "PENTAV");
    h.run(moreRoomsScreen, moreRooms, 200);
    EXPECT_EQ(h.stateAfter(), game);
    ASSERT_EQ(playedRoom().kind, RoomKind::made);
    EXPECT_EQ(playedRoom().code, "PENTAV");
}

// Past days, then yesterday's line: yesterday's room is made and played.
TEST_F(MoreRoomsTapTest, APastDayByTaps) {
    Harness h;
    h.tap(1, 100, moreRoomsEntryY(5));
    h.tap(3, 100, 56 + 7);  // the first line, yesterday
    h.run(moreRoomsScreen, moreRooms, 200);
    EXPECT_EQ(h.stateAfter(), game);
    ASSERT_EQ(playedRoom().kind, RoomKind::made);
    EXPECT_EQ(playedRoom().code, dayCode(int64_t(time(nullptr)) - 86400));
}

// Off the letters back to the entries, off the entries back to the title.
TEST_F(MoreRoomsTapTest, TapsOffTheEntriesGoBack) {
    Harness h;
    h.tap(1, 100, moreRoomsEntryY(4));
    h.tap(3, letterX(0), letterY(0));
    h.tap(5, 160, 225);  // below the grid: back to the entries
    h.tap(7, 160, 225);  // below the entries: the title
    h.run(moreRoomsScreen, moreRooms, 20);
    EXPECT_EQ(h.stateAfter(), titleScreen);
    EXPECT_EQ(playedRoom().kind, RoomKind::campaign);
}

// A tap goes on from the screens that A goes on from.
TEST_F(TapTest, ATapGoesOnFromTheIntroTheStoryAndTheCards) {
    struct Case {
        void (*screen)();
        int state;
        int level;
        int after;
    };
    const Case cases[] = {
        {introScreen, intro, 0, titleScreen},
        {creditsScreen, credits, 0, titleScreen},
        {oldManScreen, oldMan, kRoomCount, credits},  // the last story has one page
    };
    for (const Case& c : cases) {
        currentLevel = c.level;
        Harness h;
        h.tap(2, 10, 10);
        EXPECT_EQ(h.run(c.screen, c.state, 30), 3) << c.state;
        EXPECT_EQ(h.stateAfter(), c.after) << c.state;
    }
    // The Controls card: a tap turns to its second page, the next goes back.
    {
        Harness h;
        h.tap(2, 10, 10);
        h.tap(4, 10, 10);
        EXPECT_EQ(h.run(controlsScreen, controls, 30), 5);
        EXPECT_EQ(h.stateAfter(), titleScreen);
    }
    // The opening story: one tap a page.
    currentLevel = 0;
    Harness h;
    h.tap(2, 200, 200);
    h.tap(4, 200, 200);
    h.run(oldManScreen, oldMan, 30);
    EXPECT_EQ(h.frames(), 5);
    EXPECT_EQ(h.stateAfter(), betweenStage);
}

}  // namespace
