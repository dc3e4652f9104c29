// Gamepads pressed through SDL2's virtual-joystick driver reach the game as
// the handheld's buttons of joystick 0, as events and as held state: every
// control of the README's table, the stick's diagonals and dead zone, a hat,
// pads plugged in and pulled out while the game runs, and several pads with
// the keyboard at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/platform.h"
#include "shell/globals.h"
#include "virtual_input.h"

namespace {

// Ends the frame, then tells what reached the game since: "a+" a press of A,
// "a-" its release, in order, as the next frame reads them.
std::string events() {
    platformSetPaced(false);
    platformFlip(screen);
    std::string seen;
    SDL_Event e;
    while (platformPollEvent(&e)) {
        if (e.type != SDL_JOYBUTTONDOWN && e.type != SDL_JOYBUTTONUP) continue;
        EXPECT_EQ(e.jbutton.which, 0) << "every pad is joystick 0";
        if (!seen.empty()) seen += " ";
        seen += std::string(button::kNames[e.jbutton.button]) + (e.type == SDL_JOYBUTTONDOWN ? "+" : "-");
    }
    return seen;
}

// The buttons the game reads as held in this frame.
std::string held() {
    std::string seen;
    for (int b = 0; b < button::count; ++b) {
        if (!padGetButton(joystick, b)) continue;
        if (!seen.empty()) seen += " ";
        seen += button::kNames[b];
    }
    return seen;
}

// The words of `text` in alphabetical order, for presses that arrive together
// in an order no player could tell apart.
std::string sorted(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    std::sort(words.begin(), words.end());
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

Harness::Options quiet() {
    Harness::Options o;
    o.audio = false;
    o.font = false;
    o.assets = false;
    return o;
}

class GamepadTest : public testing::Test {};

// SDL's standard controller numbering (see VirtualPad::standard).
enum { south, east, west, north, back, guide, start, leftClick, rightClick, leftShoulder,
       rightShoulder, dpadUp, dpadDown, dpadLeft, dpadRight };

TEST_F(GamepadTest, EveryButtonOfTheTableReachesTheGameAsItsHandheldButton) {
    struct Case {
        int control;
        const char* expected;  // "" for a control the game does not use
    };
    const Case cases[] = {
        {west, "a"},           {east, "b"},
        {south, "x"},          {north, "y"},
        {start, "start"},      {back, "select"},
        {leftShoulder, "l"},   {rightShoulder, "r"},
        {leftClick, "stickClick"},
        {dpadUp, "up"},        {dpadDown, "down"},
        {dpadLeft, "left"},    {dpadRight, "right"},
        {guide, ""},           {rightClick, ""},
    };
    Harness harness(quiet());
    VirtualPad pad;
    events();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        std::string name = c.expected;
        pad.button(c.control, true);
        EXPECT_EQ(events(), name.empty() ? "" : name + "+");
        EXPECT_EQ(held(), name);
        pad.button(c.control, false);
        EXPECT_EQ(events(), name.empty() ? "" : name + "-");
        EXPECT_EQ(held(), "");
    }
}

TEST_F(GamepadTest, StickGivesEightDirectionsPastItsDeadZone) {
    struct Case {
        int x, y;
        const char* expected;
    };
    const int full = 32767, diagonal = 23170;  // a full push, straight and at 45 degrees
    const Case cases[] = {
        {0, -full, "up"},
        {0, full, "down"},
        {-full, 0, "left"},
        {full, 0, "right"},
        {-diagonal, -diagonal, "upLeft"},
        {diagonal, -diagonal, "upRight"},
        {-diagonal, diagonal, "downLeft"},
        {diagonal, diagonal, "downRight"},
        // The dead zone: about half way out on each axis.
        {15000, 0, ""},
        {0, -15000, ""},
        {-15000, 15000, ""},
        {17000, 0, "right"},
        {full, 15000, "right"},
        {-15000, -full, "up"},
    };
    Harness harness(quiet());
    VirtualPad pad;
    events();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        std::string name = c.expected;
        pad.stick(c.x, c.y);
        EXPECT_EQ(events(), name.empty() ? "" : name + "+");
        EXPECT_EQ(held(), name);
        pad.stick(0, 0);
        EXPECT_EQ(events(), name.empty() ? "" : name + "-");
        EXPECT_EQ(held(), "");
    }
}

TEST_F(GamepadTest, StickTurnedRoundReleasesEachDirectionAsTheNextIsPressed) {
    Harness harness(quiet());
    VirtualPad pad;
    events();
    pad.stick(0, -32767);
    EXPECT_EQ(events(), "up+");
    pad.stick(23170, -23170);
    EXPECT_EQ(events(), "up- upRight+");
    pad.stick(32767, 0);
    EXPECT_EQ(events(), "upRight- right+");
    EXPECT_EQ(held(), "right");
    // Within one frame a push passes and comes back: nothing changed.
    pad.stick(32767, 32767);
    pad.stick(32767, 0);
    EXPECT_EQ(events(), "");
    pad.stick(0, 0);
    EXPECT_EQ(events(), "right-");
}

TEST_F(GamepadTest, SecondStickAndTriggersAreNotUsed) {
    Harness harness(quiet());
    VirtualPad pad;
    events();
    for (int axis = 2; axis < 6; ++axis) {
        pad.axis(axis, 32767);
        EXPECT_EQ(events(), "") << "axis " << axis;
        EXPECT_EQ(held(), "");
        pad.axis(axis, axis < 4 ? 0 : -32768);
        events();
    }
}

TEST_F(GamepadTest, HatDpadGivesDirectionsAndBothSidesOfADiagonal) {
    struct Case {
        Uint8 hat;
        const char* pressed;
        const char* held;
        const char* released;
    };
    const Case cases[] = {
        {SDL_HAT_UP, "up+", "up", "up-"},
        {SDL_HAT_DOWN, "down+", "down", "down-"},
        {SDL_HAT_LEFT, "left+", "left", "left-"},
        {SDL_HAT_RIGHT, "right+", "right", "right-"},
        // A d-pad's diagonal holds its two sides, as two arrow keys do.
        {SDL_HAT_LEFTUP, "left+ up+", "up left", "left- up-"},
        {SDL_HAT_RIGHTDOWN, "down+ right+", "down right", "down- right-"},
    };
    Harness harness(quiet());
    VirtualPad pad(VirtualPad::hatDpad);
    events();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.hat));
        pad.hat(c.hat);
        EXPECT_EQ(sorted(events()), c.pressed);
        EXPECT_EQ(held(), c.held);
        pad.hat(SDL_HAT_CENTERED);
        EXPECT_EQ(sorted(events()), c.released);
        EXPECT_EQ(held(), "");
    }
    // Its buttons follow its mapping: b0 is the south button.
    pad.button(0, true);
    EXPECT_EQ(events(), "x+");
    pad.button(0, false);
    EXPECT_EQ(events(), "x-");
}

TEST_F(GamepadTest, PadPresentAtStartUpIsRead) {
    VirtualPad pad;  // plugged in before SDL starts
    Harness harness(quiet());
    events();
    pad.button(west, true);
    EXPECT_EQ(events(), "a+");
    EXPECT_EQ(held(), "a");
    pad.button(west, false);
    EXPECT_EQ(events(), "a-");
}

TEST_F(GamepadTest, PadPluggedInWhileTheGameRunsJoinsJoystickZero) {
    Harness harness(quiet());
    events();
    EXPECT_EQ(held(), "");
    VirtualPad pad;
    events();
    pad.button(start, true);
    pad.stick(-32767, 0);
    EXPECT_EQ(events(), "start+ left+");
    EXPECT_EQ(held(), "left start");
}

TEST_F(GamepadTest, PadPulledOutMidPressLeavesNothingDownAndTheKeyboardWorking) {
    Harness harness(quiet());
    VirtualPad pad;
    events();
    pad.button(west, true);
    pad.button(dpadRight, true);
    pad.stick(0, 32767);
    EXPECT_EQ(events(), "a+ right+ down+");
    pad.pullOut();
    std::string released = events();
    EXPECT_NE(released.find("a-"), std::string::npos) << released;
    EXPECT_NE(released.find("right-"), std::string::npos) << released;
    EXPECT_NE(released.find("down-"), std::string::npos) << released;
    EXPECT_EQ(released.find('+'), std::string::npos) << released;
    EXPECT_EQ(held(), "");

    virtualKey(kScancodeSpace, kKeycodeSpace, true);
    EXPECT_EQ(events(), "a+");
    EXPECT_EQ(held(), "a");
    virtualKey(kScancodeSpace, kKeycodeSpace, false);
    EXPECT_EQ(events(), "a-");
    EXPECT_EQ(held(), "");

    // Plugged in again, it plays on.
    VirtualPad again;
    events();
    again.button(east, true);
    EXPECT_EQ(events(), "b+");
}

// A joystick SDL has no layout for cannot be played with: said once on
// standard error, at start-up or when plugged in, and the keyboard and the
// other pads go on.
TEST_F(GamepadTest, JoystickWithoutALayoutIsSaidOnceAndTheRestPlaysOn) {
    const std::string said =
        "pentavale: the gamepad \"Virtual stick\" cannot be used (SDL knows no button layout for it); "
        "play on with the keyboard or another pad\n";
    testing::internal::CaptureStderr();
    VirtualPad stick(VirtualPad::unmapped);  // there at start-up
    {
        Harness harness(quiet());
        events();
        stick.button(0, true);
        EXPECT_EQ(events(), "");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), said);

        testing::internal::CaptureStderr();
        VirtualPad pad;
        events();
        virtualKey(kScancodeSpace, kKeycodeSpace, true);
        pad.button(east, true);
        EXPECT_EQ(sorted(events()), "a+ b+");
        virtualKey(kScancodeSpace, kKeycodeSpace, false);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "said again when another pad came";

        testing::internal::CaptureStderr();
        stick.pullOut();
        events();
        VirtualPad later(VirtualPad::unmapped);  // plugged in while the game runs
        events();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), said);
    }
}

TEST_F(GamepadTest, TwoPadsAndTheKeyboardActAsOnePad) {
    Harness harness(quiet());
    VirtualPad first, second;
    events();
    first.button(west, true);
    EXPECT_EQ(events(), "a+");
    second.button(west, true);
    EXPECT_EQ(events(), "a+");
    virtualKey(kScancodeSpace, kKeycodeSpace, true);
    EXPECT_EQ(events(), "a+");
    EXPECT_EQ(held(), "a");
    // Held while any of the three still holds it.
    first.button(west, false);
    EXPECT_EQ(events(), "a-");
    EXPECT_EQ(held(), "a");
    virtualKey(kScancodeSpace, kKeycodeSpace, false);
    EXPECT_EQ(events(), "a-");
    EXPECT_EQ(held(), "a");
    second.button(west, false);
    EXPECT_EQ(events(), "a-");
    EXPECT_EQ(held(), "");

    // Different buttons on each at once.
    first.stick(0, -32767);
    second.button(dpadLeft, true);
    virtualKey(kScancodeUp, kKeycodeUp, true);
    EXPECT_EQ(sorted(events()), "left+ up+ up+");
    EXPECT_EQ(held(), "up left");
}

}  // namespace

// A mouse button pressed on the window, or SDL's stand-in mouse press made
// of a touch; a finger put down.
void mouseDown(bool madeOfTouch) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.button.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = madeOfTouch ? SDL_TOUCH_MOUSEID : 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    SDL_PushEvent(&e);
}
void fingerDown() {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.tfinger.type = SDL_FINGERDOWN;
    SDL_PushEvent(&e);
}

// The game names the buttons of the input pressed last: a press of a key or
// of a pad's button or stick, a click or a finger makes it the one, a
// release or a control the game does not use does not. (The virtual pad is of no make SDL knows, and
// such pads are labelled as Xbox pads are.)
TEST_F(GamepadTest, TheInputLastUsedIsTheOneLastPressed) {
    Harness harness(quiet());
    VirtualPad pad;
    // A game starts on the keyboard; the tests before this one in the same
    // process (as on Windows) may have pressed a pad.
    platformSetLastInput(InputKind::keyboard);
    events();
    EXPECT_EQ(platformLastInput(), InputKind::keyboard) << "until anything is pressed";
    const struct {
        const char* what;
        std::function<void()> act;
        InputKind after;
    } steps[] = {
        {"pad's west button down", [&] { pad.button(west, true); }, InputKind::xboxPad},
        {"a key down", [] { virtualKey(kScancodeSpace, kKeycodeSpace, true); }, InputKind::keyboard},
        {"the pad's button up", [&] { pad.button(west, false); }, InputKind::keyboard},
        {"the pad's guide button", [&] { pad.button(guide, true); }, InputKind::keyboard},
        {"the pad's stick pushed", [&] { pad.stick(0, 32767); }, InputKind::xboxPad},
        {"the key up", [] { virtualKey(kScancodeSpace, kKeycodeSpace, false); }, InputKind::xboxPad},
        {"the key down again", [] { virtualKey(kScancodeSpace, kKeycodeSpace, true); }, InputKind::keyboard},
        {"the stick let go", [&] { pad.stick(0, 0); }, InputKind::keyboard},
        {"a mouse click", [] { mouseDown(false); }, InputKind::mouse},
        {"a key down again", [] { virtualKey(kScancodeSpace, kKeycodeSpace, true); }, InputKind::keyboard},
        {"a finger down", [] { fingerDown(); }, InputKind::touch},
        {"a click again", [] { mouseDown(false); }, InputKind::mouse},
        {"SDL's mouse press made of a touch", [] { mouseDown(true); }, InputKind::touch},
    };
    for (const auto& s : steps) {
        s.act();
        events();
        EXPECT_EQ(platformLastInput(), s.after) << s.what;
    }
    virtualKey(kScancodeSpace, kKeycodeSpace, false);
}
