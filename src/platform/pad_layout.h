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

// How a pad of SDL2's controller type (SDL_GameControllerType, whose values
// SDL2 keeps fixed) is labelled.
inline InputKind padKindOfType(int controllerType) {
    switch (controllerType) {
    case 3: case 4: case 7: return InputKind::playStationPad;  // PS3, PS4, PS5
    case 5: case 11: case 12: case 13: return InputKind::nintendoPad;  // Switch Pro, Joy-Cons
    default: return InputKind::xboxPad;  // Xbox, and the many that copy its layout
    }
}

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
