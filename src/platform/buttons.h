// The pad's button numbers, as the handheld numbers them; part of the
// platform contract, kept apart so code without SDL can name buttons.
#pragma once

namespace button {
enum {
    up = 0,
    upLeft = 1,
    left = 2,
    downLeft = 3,
    down = 4,
    downRight = 5,
    right = 6,
    upRight = 7,
    start = 8,
    select = 9,
    l = 10,
    r = 11,
    a = 12,
    b = 13,
    x = 14,
    y = 15,
    volUp = 16,
    volDown = 17,
    stickClick = 18,
    // Not on the handheld: Backspace or Ctrl+Z on a keyboard, the page's
    // Undo control. Takes back the last move in a room.
    undo = 19,
    count = 20,
};
}

// What the player pressed last, so the game names the buttons the way that
// input labels them: the keyboard, a gamepad by its make's labels (pads of
// other makes are labelled as Xbox pads are), a finger (the page's touch pad
// or the picture touched), or the mouse on the picture.
enum class InputKind { keyboard, xboxPad, playStationPad, nintendoPad, touch, mouse };
