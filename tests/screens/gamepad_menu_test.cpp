// A gamepad plays the front end: presses on a pad of SDL2's virtual-joystick
// driver reach the title menu as the handheld's buttons.
#include "screens/front_end.h"
#include "screens/title_menu.h"
#include "screens_fixture.h"
#include "virtual_input.h"

namespace {

using GamepadMenuTest = ScreenTest;

// SDL's standard controller numbering (see VirtualPad::standard).
constexpr int kSouth = 0, kWest = 2, kNorth = 3, kDpadDown = 12;

TEST_F(GamepadMenuTest, DpadAndFaceButtonsChooseOnTheTitleMenu) {
    struct Case {
        TitleEntry entry;
        int choose;  // the pad's button
        int state;  // Harness::kStopped: the menu stays
    };
    const Case cases[] = {
        {TitleEntry::password, kWest, passwordEntry},      // the pad's west button is the handheld's A
        {TitleEntry::options, kNorth, options},            // its north button is Y, which chooses too
        {TitleEntry::options, kSouth, Harness::kStopped},  // its south button is X: nothing on this menu
    };
    for (const Case& c : cases) {
        Harness h;
        VirtualPad pad;
        const int downs = titleMenuRow(c.entry);
        // One change a frame: down pressed and released `downs` times, then
        // the choice pressed.
        h.onFrame([&](int frame) {
            if (frame < 2 * downs) pad.button(kDpadDown, frame % 2 == 0);
            if (frame == 2 * downs) pad.button(c.choose, true);
        });
        h.run(titleMenuScreen, titleScreen, 2 * downs + 4);
        EXPECT_EQ(h.stateAfter(), c.state) << c.choose;
    }
}

}  // namespace
