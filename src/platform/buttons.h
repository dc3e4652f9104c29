// The pad's button numbers, as the handheld numbers them; part of the
// platform contract, kept apart so code without SDL can name buttons.
#pragma once

#include <cctype>
#include <string>

// Every button in number order, from 0: the handheld's 19, then undo, which
// is not on the handheld (Backspace or Ctrl+Z on a keyboard, the page's Undo
// control) and takes back the last move in a room. The build's facts file
// names them for the page and the checks.
#define PV_BUTTONS(X)                                                                           \
    X(up) X(upLeft) X(left) X(downLeft) X(down) X(downRight) X(right) X(upRight) X(start)       \
    X(select) X(l) X(r) X(a) X(b) X(x) X(y) X(volUp) X(volDown) X(stickClick) X(undo)

namespace button {
#define PV_BUTTON_NUMBER(name) name,
enum { PV_BUTTONS(PV_BUTTON_NUMBER) count };
#undef PV_BUTTON_NUMBER
// The numbers the handheld gives its buttons, which the tests hold the list to.
static_assert(up == 0 && start == 8 && select == 9 && a == 12 && stickClick == 18 && undo == 19 && count == 20,
              "the handheld's button numbers");

#define PV_BUTTON_NAME(name) #name,
constexpr const char* kNames[] = {PV_BUTTONS(PV_BUTTON_NAME)};
#undef PV_BUTTON_NAME

// Button `b`'s name as the handheld's pad prints it: its name above in
// capitals, a hyphen where a word begins ("UP-LEFT", "VOL-UP").
inline std::string label(int b) {
    std::string text;
    for (const char* c = kNames[b]; *c; ++c) {
        if (std::isupper(static_cast<unsigned char>(*c))) text += '-';
        text += char(std::toupper(static_cast<unsigned char>(*c)));
    }
    return text;
}
}

// What the player pressed last, so the game names the buttons the way that
// input labels them: the keyboard, a gamepad by its make's labels (pads of
// other makes are labelled as Xbox pads are), a finger (the page's touch pad
// or the picture touched), or the mouse on the picture.
enum class InputKind { keyboard, xboxPad, playStationPad, nintendoPad, touch, mouse };
