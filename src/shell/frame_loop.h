// The frame loop every screen runs: its presses, its drawing and the flip.
#pragma once

#include <functional>
#include <utility>

#include "shell/globals.h"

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

// While `gamestate` is `state`: take every pending event and pass each
// button-down on, draw, flip, then the after-flip work and the frame work.
void runFrames(GameState state, const ScreenFrames& frames);

// Work done once a frame on every screen, after the flip, in a slice short
// enough to keep the frame rate (the play screen's hints list the ways of a
// room this way, ahead of it on the road there). Null for none.
void setFrameWork(void (*work)());
// The frame work once, as the end of a frame runs it (tests that need its
// work done whatever the clock says run it until it returns early).
void runFrameWork();
