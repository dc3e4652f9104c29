// How a gamepad in SDL's game-controller layout maps onto the handheld's pad;
// the desktop and the browser read pads through the same table.
#pragma once

#include "platform/buttons.h"

// A stick deflection past this counts as a held direction.
constexpr int kStickThreshold = 16000;

// SDL's game-controller buttons (south, east, west, north, back, guide,
// start, stick clicks, shoulders, d-pad) to the handheld's buttons. Face
// buttons go to the handheld's button at the same position: its A is on the
// left, B right, X bottom, Y top.
inline constexpr int kGamepadButtons[] = {
    button::x,           // south
    button::b,           // east
    button::a,           // west
    button::y,           // north
    button::select,      // back
    -1,                  // guide
    button::start,       // start
    button::stickClick,  // left stick click
    -1,                  // right stick click
    button::l,           // left shoulder
    button::r,           // right shoulder
    button::up,          // d-pad
    button::down,
    button::left,
    button::right,
};
constexpr int kGamepadButtonCount = sizeof(kGamepadButtons) / sizeof(kGamepadButtons[0]);

// The handheld's direction button for a stick position, or -1 at rest.
inline int stickButton(int x, int y) {
    const bool l = x < -kStickThreshold, r = x > kStickThreshold;
    const bool u = y < -kStickThreshold, d = y > kStickThreshold;
    if (u && l) return button::upLeft;
    if (u && r) return button::upRight;
    if (d && l) return button::downLeft;
    if (d && r) return button::downRight;
    if (u) return button::up;
    if (d) return button::down;
    if (l) return button::left;
    if (r) return button::right;
    return -1;
}
