// Password entry: the cursor's refused moves, the three outcomes of a complete
// entry, and letters typed past the fourth place.
#include <cstring>
#include <string>
#include <vector>

#include "screens/front_end.h"
#include "screens_fixture.h"
#include "shell/passwords.h"

namespace {

// Scripts the presses that walk the cursor to `letter` and type it, all
// before `frame`. Moves left first, then up or down, then right, which never
// asks for a refused move on the seven-letter rows.
class Typist {
public:
    explicit Typist(Harness& h) : h(h) {}
    void type(int frame, char letter) {
        const int row = (letter - 'A') / 7, column = (letter - 'A') % 7;
        for (; col > column; --col) h.press(frame, button::left);
        for (; r > row; --r) h.press(frame, button::up);
        for (; r < row; ++r) h.press(frame, button::down);
        for (; col < column; ++col) h.press(frame, button::right);
        h.press(frame, button::a);
    }
    void type(int frame, const std::string& word) {
        for (char letter : word) type(frame++, letter);
    }

private:
    Harness& h;
    int r = 0;
    int col = 0;
};

using PasswordTest = ScreenTest;

TEST_F(PasswordTest, LevelSelectPasswordOpensRoomSelectWithTheMusicOn) {
    ScratchDir dir;
    Harness h;
    startSomeMusic(dir);
    Typist(h).type(1, "KIWI");
    EXPECT_EQ(h.run(passwordEntryScreen, passwordEntry), 5);
    EXPECT_EQ(h.stateAfter(), stageSelect);
    EXPECT_EQ(h.log(), "Getlevel : 0\ngamestate = stageSelect\n");
    EXPECT_EQ(h.delays(), std::vector<Uint32>{250});
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(countOf(h.audio(), "sound:select"), 4);
}

TEST_F(PasswordTest, LevelPasswordResumesThereAndHaltsTheMusic) {
    ScratchDir dir;
    Harness h;
    startSomeMusic(dir);
    Typist(h).type(1, passwords[12]);
    h.run(passwordEntryScreen, passwordEntry);
    EXPECT_EQ(h.stateAfter(), oldMan);
    EXPECT_EQ(currentLevel, 12);
    EXPECT_EQ(h.log(), "Getlevel : 12\n");
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// A wrong word clears after the wait with the error sound; the entry band
// then looks as it did before anything was typed, and the cursor stays.
TEST_F(PasswordTest, WrongWordClearsWithTheErrorSound) {
    ASSERT_EQ(getLevel("ZZZZ"), -1);
    ScratchDir dir({"graphics"});
    writePicture(dir, "paper", 320, 240, 255, 255, 255);
    Harness h;
    std::vector<std::vector<Uint16>> entryBands;
    h.onFrame([&](int) { entryBands.push_back(rows(screen, 37, 70)); });
    Typist typist(h);
    typist.type(1, "ZZZZ");
    typist.type(6, 'Z');  // no move needed: the cursor stayed on Z
    h.run(passwordEntryScreen, passwordEntry, 7);
    EXPECT_EQ(h.log(), "Getlevel : -1\n");
    EXPECT_EQ(h.stateAfter(), Harness::kStopped);
    EXPECT_EQ(soundsIn(h.audio()).back(), "sound:select");
    EXPECT_EQ(countOf(h.audio(), "sound:error"), 1);
    EXPECT_EQ(countOf(h.audio(), "sound:select"), 5);
    ASSERT_EQ(entryBands.size(), 7u);
    EXPECT_NE(entryBands[4], entryBands[0]) << "four letters on screen during the check";
    EXPECT_EQ(entryBands[5], entryBands[0]) << "cleared";
    EXPECT_NE(entryBands[6], entryBands[0]) << "the next letter goes in again";
}

// Under the grid, the line that says how to type says a wrong word for two
// seconds, then comes back.
TEST_F(PasswordTest, AWrongWordIsSaidOnScreenForAMoment) {
    ScratchDir dir({"graphics"});
    writePicture(dir, "paper", 320, 240, 255, 255, 255);
    Harness h;
    std::vector<std::vector<Uint16>> lineBands;
    h.onFrame([&](int) { lineBands.push_back(rows(screen, 200, 225)); });
    Typist(h).type(1, "ZZZZ");
    const int frames = 5 + 60 + 1;
    h.run(passwordEntryScreen, passwordEntry, frames);
    ASSERT_EQ(int(lineBands.size()), frames);
    const std::vector<Uint16>& howToType = lineBands[0];
    EXPECT_NE(lineBands[5], howToType) << "the wrong word said as the entry clears";
    EXPECT_EQ(lineBands[5 + 59], lineBands[5]) << "for two seconds";
    EXPECT_EQ(lineBands[5 + 60], howToType) << "then how to type again";
}

// L takes the last letter back, and does nothing with none typed; the word
// is checked once four letters stand.
TEST_F(PasswordTest, LTakesTheLastLetterBack) {
    const struct {
        const char* typed;  // '<' is L
        const char* log;
    } cases[] = {
        {"KIX<WI", "Getlevel : 0\ngamestate = stageSelect\n"},
        {"<KIWI", "Getlevel : 0\ngamestate = stageSelect\n"},
        {"KI<<KIWI", "Getlevel : 0\ngamestate = stageSelect\n"},
        {"KIW<<<<", ""},
    };
    for (const auto& c : cases) {
        ScratchDir dir({"graphics"});
        writePicture(dir, "paper", 320, 240, 255, 255, 255);
        Harness h;
        std::vector<std::vector<Uint16>> entryBands;
        h.onFrame([&](int) { entryBands.push_back(rows(screen, 37, 70)); });
        Typist typist(h);
        const int typed = int(strlen(c.typed));
        for (int i = 0; i < typed; ++i) {
            if (c.typed[i] == '<')
                h.press(1 + i, button::l);
            else
                typist.type(1 + i, c.typed[i]);
        }
        h.run(passwordEntryScreen, passwordEntry, typed + 3);
        EXPECT_EQ(h.log(), c.log) << c.typed;
        if (!*c.log) {
            EXPECT_EQ(entryBands.back(), entryBands[0]) << c.typed << ": every place blank again";
        }
    }
}

TEST_F(PasswordTest, RefusedCursorMovesPlayNothing) {
    struct Case {
        const char* name;
        std::vector<int> moves;  // all allowed
        int refused;
    };
    const int D = button::down, R = button::right;
    const Case cases[] = {
        {"up on row 0", {}, button::up},
        {"left on column 0", {D}, button::left},
        {"down from row 2 column 5", {D, D, R, R, R, R, R}, D},
        {"down from row 2 column 6", {D, D, R, R, R, R, R, R}, D},
        {"right from Z", {D, D, D, R, R, R, R}, R},
        {"right on column 6", {R, R, R, R, R, R}, R},
        {"down on row 3", {D, D, D}, D},
    };
    for (const Case& c : cases) {
        Harness h;
        for (int m : c.moves) h.press(1, m);
        h.press(2, c.refused);
        h.run(passwordEntryScreen, passwordEntry, 3);
        EXPECT_EQ(countOf(h.audio(), "sound:menu"), int(c.moves.size())) << c.name;
    }
}

TEST_F(PasswordTest, TwoLettersInOneFrameAfterTheThirdWrapToTheFirstPlace) {
    const std::string word = passwords[5];
    Harness h;
    Typist typist(h);
    typist.type(1, 'A');  // overwritten below
    typist.type(2, word[1]);
    typist.type(3, word[2]);
    typist.type(4, word[3]);
    typist.type(4, word[0]);  // same frame: wraps to the first place before the check
    h.run(passwordEntryScreen, passwordEntry);
    EXPECT_EQ(h.log(), "Getlevel : 5\n");
    EXPECT_EQ(currentLevel, 5);
}

TEST_F(PasswordTest, BackOutForgetsTheLettersAndStartDoesNothing) {
    for (int out : {button::select, button::b, button::x}) {
        Harness h;
        Typist(h).type(1, "KI");
        h.press(3, {button::start, button::l, button::upLeft});
        h.press(4, out);
        EXPECT_EQ(h.run(passwordEntryScreen, passwordEntry), 5) << out;
        EXPECT_EQ(h.stateAfter(), titleScreen) << out;
        EXPECT_EQ(h.log(), "") << out;
    }
}

}  // namespace
