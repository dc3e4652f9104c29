// The Controls card: which buttons leave it, and that it shows the input
// pressed last, changing with it at once.
#include "platform/platform.h"
#include "screens/front_end.h"
#include "screens_fixture.h"

namespace {

using ControlsTest = ScreenTest;

TEST_F(ControlsTest, ChoosingOrGoingBackLeavesForTheTitleAndOtherButtonsStay) {
    const struct {
        int pressed;
        int state;
    } cases[] = {
        {button::a, titleScreen},      {button::start, titleScreen}, {button::y, titleScreen},
        {button::stickClick, titleScreen}, {button::b, titleScreen}, {button::x, titleScreen},
        {button::select, titleScreen}, {button::up, Harness::kStopped},
        {button::l, Harness::kStopped}, {button::volDown, Harness::kStopped},
    };
    for (const auto& c : cases) {
        volume = 64;
        Harness h;
        h.press(1, c.pressed);
        h.run(controlsScreen, controls, 4);
        EXPECT_EQ(h.stateAfter(), c.state) << c.pressed;
        EXPECT_EQ(volume, c.pressed == button::volDown ? 56 : 64) << "the volume buttons work here too";
        EXPECT_TRUE(soundsIn(h.audio()).empty());
    }
}

// A checksum of the card's column of buttons.
unsigned long buttonsColumn(const Harness& h) {
    unsigned long sum = 0;
    for (int y = 60; y < 230; ++y)
        for (int x = 170; x < 310; ++x) {
            SDL_Color c = h.pixel(x, y);
            sum = sum * 31 + c.r + 7 * c.g + 13 * c.b;
        }
    return sum;
}

TEST_F(ControlsTest, TheCardFollowsTheInputPressedLast) {
    const InputKind inputs[] = {InputKind::keyboard, InputKind::playStationPad, InputKind::touch,
                                InputKind::keyboard};
    std::vector<unsigned long> seen;
    Harness h;
    h.onFrame([&](int frame) {
        seen.push_back(buttonsColumn(h));
        if (frame + 1 < int(std::size(inputs))) platformSetLastInput(inputs[frame + 1]);
    });
    platformSetLastInput(inputs[0]);
    h.run(controlsScreen, controls, int(std::size(inputs)));
    ASSERT_EQ(seen.size(), std::size(inputs));
    EXPECT_NE(seen[0], seen[1]) << "the pad's names replace the keys'";
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_EQ(seen[3], seen[0]) << "back on the keyboard, its card again";
}

// Right turns to the second page and Left back, each with the menu sound;
// beyond either page nothing moves and nothing sounds.
TEST_F(ControlsTest, LeftAndRightTurnBetweenTheTwoPages) {
    platformSetLastInput(InputKind::keyboard);
    std::vector<unsigned long> seen;
    Harness h;
    h.onFrame([&](int) { seen.push_back(buttonsColumn(h)); });
    h.press(1, button::left);   // already on the first page
    h.press(2, button::right);
    h.press(3, button::right);  // already on the second
    h.press(4, button::left);
    h.run(controlsScreen, controls, 5);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_NE(seen[2], seen[0]) << "the second page";
    EXPECT_EQ(seen[3], seen[2]);
    EXPECT_EQ(seen[4], seen[0]) << "the first page again";
    EXPECT_EQ(countOf(h.audio(), "sound:menu"), 2);
    EXPECT_EQ(h.stateAfter(), Harness::kStopped);
}

}  // namespace
