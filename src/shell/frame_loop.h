// The frame loop every screen runs: its presses, its drawing and the flip.
#pragma once

#include <functional>
#include <utility>

#include "platform/platform.h"
#include "shell/globals.h"

// A rectangle of the screen that a tap or a click hits: where a screen draws
// one of its entries, read by its drawing and by its touches alike.
struct TapBox {
    int x, y, w, h;
    bool holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool holds(const PictureTouch& t) const { return holds(t.x, t.y); }
};

// What a screen gives the frame loop.
struct ScreenFrames {
    ScreenFrames(std::function<void(int)> onButton, std::function<void()> drawFrame,
                 std::function<void()> afterFlip = nullptr)
        : onButton(std::move(onButton)),
          drawFrame(std::move(drawFrame)),
          afterFlip(std::move(afterFlip)) {}

    // Each button-down of the frame, in the order they came. The volume
    // buttons are handled by the loop unless `volumeButtons` is false.
    std::function<void(int button)> onButton;
    // The frame's own work and its whole picture, from the background up.
    std::function<void()> drawFrame;
    // Work after the flip, while the new frame shows (a pause, a check).
    std::function<void()> afterFlip;
    bool volumeButtons = true;
    // Each touch on the picture (a finger, a click) after the frame's
    // buttons; null leaves them to the frame (the play screen reads them
    // itself).
    std::function<void(const PictureTouch& touch)> onTouch;
};

// START, A, Y and STICK CLICK: the buttons that choose on the menus and act
// on the walks and the stories.
bool isChooseButton(int button);

// SELECT, B and X: back to the title screen from the menus.
bool isBackButton(int button);

// Takes one pending event, whatever it is, and drops it unseen. A screen
// (all but the credits) does this on entry: the previous screen has handled
// every event up to its last frame, so what waits now came during that frame,
// most often the release of the button that led here, or a quick second
// press, which would otherwise act on the new screen at once. Only the one
// event goes; any further presses reach the screen.
void dropLeftoverPress();

// The first finger put down or the left mouse button pressed: the moment a
// tap acts, as a button acts as it goes down.
inline bool isTap(const PictureTouch& t) { return t.phase == PictureTouch::down && !t.second; }

// While `gamestate` is `state`: take every pending event and pass each
// button-down on, then each touch, draw, flip, then the after-flip work and
// the frame work (runFrameWork, shell/background_work.h).
void runFrames(GameState state, const ScreenFrames& frames);
