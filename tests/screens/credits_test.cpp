// The credits: the paragraph's layout, and which buttons leave.
#include <sstream>
#include <string>
#include <vector>

#include "screens/credits.h"
#include "screens/front_end.h"
#include "screens/text_box.h"
#include "screens_fixture.h"

namespace {

// These figures pin the exact text, so an edit to the credits has to update them too. Splitting
// with getline keeps the empty ninth line as "", while a newline at the very end would add no
// eleventh.
TEST(CreditsText, HasTenLinesTheNinthEmptyAndTheStudioLast) {
    const std::string text = creditsText;
    EXPECT_EQ(text.size(), 258u);
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Stops the test here on a wrong count, since lines[8] and lines[9] are indexed below.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[8], "");
    size_t longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, line.size());
    EXPECT_EQ(longest, 36u);
    EXPECT_NE(lines[9].find("Tarvenic"), std::string::npos);
}

using CreditsTest = ScreenTest;

TEST_F(CreditsTest, AnyButtonButTheVolumeLeavesEvenTheFirstOne) {
    for (int b : {button::up, button::left, button::downRight, button::start, button::a,
                  button::b, button::select, button::l, button::stickClick}) {
        Harness h;
        h.press(0, b);  // nothing is dropped on entry
        EXPECT_EQ(h.run(creditsScreen, credits), 1) << b;
        EXPECT_EQ(h.stateAfter(), titleScreen) << b;
    }
}

// One character a frame: frame k shows k + 1 of them, the same picture the
// text box gives for that length; a line break changes nothing.
TEST_F(CreditsTest, TypesOneCharacterAFrame) {
    ScratchDir dir({"graphics"});
    writePicture(dir, "paper", 320, 240, 255, 255, 255);
    Harness h;
    std::vector<std::vector<Uint16>> frames;
    h.onFrame([&](int) { frames.push_back(rows(screen, 40, 239)); });
    // Forty frames cover every index read below: no line exceeds 36 characters, so firstBreak is
    // at most 36 and the last frame needed is frames[37].
    h.run(creditsScreen, credits, 40);
    const int firstBreak = int(std::string(creditsText).find('\n'));
    // Converting to the screen's own format lets the raw 16-bit rows compare equal; the copied
    // picture itself is painted over.
    SDL_Surface* paper = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
    ASSERT_NE(paper, nullptr);
    for (int shown : {1, firstBreak, firstBreak + 1, firstBreak + 2}) {
        // Wiped on each pass, or the text of the previous length would remain under the new one.
        SDL_FillRect(paper, nullptr, SDL_MapRGB(paper->format, 255, 255, 255));
        drawTextBox(paper, font, creditsText, shown, 30, 40, 0, SDL_Color{0, 0, 0, 0});
        EXPECT_EQ(frames[shown - 1], rows(paper, 40, 239)) << shown;
    }
    SDL_FreeSurface(paper);
    EXPECT_EQ(frames[firstBreak - 1], frames[firstBreak]) << "the line break takes a frame";
}

}  // namespace
