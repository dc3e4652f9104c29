// The buttons' names per input, and the card and prompts made of them.
#include "shell/prompts.h"

namespace {

// The handheld's A, B, X and Y sit left, right, bottom and top; a gamepad's
// face button in the same place plays each, whatever its label.
struct Labels {
    const char* a;
    const char* b;
    const char* x;
    const char* y;
    const char* l;
    const char* r;
    const char* start;
    const char* select;
    const char* stickClick;
};

const Labels& labelsOf(InputKind input) {
    static const Labels keyboard{"A", "B", "X", "Y", "L", "R", "Return", "Esc", "Tab"};
    static const Labels xbox{"X", "B", "A", "Y", "LB", "RB", "Start", "Back", "LS"};
    static const Labels playStation{"Square", "Circle", "Cross", "Triangle", "L1", "R1", "Options", "Share", "L3"};
    static const Labels nintendo{"Y", "A", "B", "X", "L", "R", "+", "-", "LS"};
    static const Labels touch{"A", "B", "X", "Y", "L", "R", "Start", "Select", ""};
    switch (input) {
    case InputKind::xboxPad: return xbox;
    case InputKind::playStationPad: return playStation;
    case InputKind::nintendoPad: return nintendo;
    case InputKind::touch: return touch;
    case InputKind::keyboard: break;
    }
    return keyboard;
}

// "A" alone, or "A, Space" with the second name the input also has.
std::string either(const std::string& first, const char* second) {
    return second && *second ? first + ", " + second : first;
}

}  // namespace

const char* inputName(InputKind input) {
    switch (input) {
    case InputKind::xboxPad: return "Xbox pad";
    case InputKind::playStationPad: return "PlayStation pad";
    case InputKind::nintendoPad: return "Nintendo pad";
    case InputKind::touch: return "Touch pad";
    case InputKind::keyboard: break;
    }
    return "Keyboard";
}

std::string buttonName(InputKind input, int b) {
    const Labels& n = labelsOf(input);
    switch (b) {
    case button::a: return n.a;
    case button::b: return n.b;
    case button::x: return n.x;
    case button::y: return n.y;
    case button::l: return n.l;
    case button::r: return n.r;
    case button::start: return n.start;
    case button::select: return n.select;
    case button::stickClick: return n.stickClick;
    default: return "";
    }
}

std::vector<ControlLine> controlsCard(InputKind input) {
    const bool keys = input == InputKind::keyboard;
    const bool pad = !keys && input != InputKind::touch;
    auto name = [&](int b) { return buttonName(input, b); };
    std::vector<ControlLine> card = {
        {"Move hand, block", keys ? "Arrows, keypad" : pad ? "D-pad, left stick" : "D-pad"},
        {"Pick up, drop", either(name(button::a), keys ? "Space" : nullptr)},
        {"Turn", name(button::b)},
        {"Mirror", name(button::x) + ", " + name(button::y)},
        {"Hint, ways left", name(button::l) + ", " + name(button::r)},
        {"Restart the room", name(button::start)},
        {"Choose, go on", name(button::a) + ", " + name(button::start)},
        {"Back to the title", name(button::select)},
        {"Volume", keys ? "+ and -" : "Options menu"},
    };
    if (keys) card.push_back({"Full screen", "F11"});
    // The page's pad is laid out as the handheld's: where its buttons sit.
    if (input == InputKind::touch) card.push_back({"A B X Y sit", "left, right, low, high"});
    return card;
}

std::string firstRoomPrompt(InputKind input, bool holding) {
    auto name = [&](int b) { return buttonName(input, b); };
    if (!holding) return name(button::a) + ": pick up   " + name(button::l) + ": hint";
    return name(button::b) + ": turn  " + name(button::x) + "/" + name(button::y) + ": mirror  " +
           name(button::a) + ": drop";
}

std::string stageClearPrompt(InputKind input) { return buttonName(input, button::a) + ": go on"; }

std::string sharePrompt(InputKind input) { return buttonName(input, button::x) + ": share"; }

std::string walkPrompt(InputKind input, WalkPlace place, int room) {
    const std::string a = buttonName(input, button::a);
    switch (place) {
    case WalkPlace::right: return a + ": enter room " + std::to_string(room);
    case WalkPlace::left: return a + ": play room " + std::to_string(room) + " again";
    case WalkPlace::between: break;
    }
    return std::string(input == InputKind::keyboard ? "Left, Right" : "D-pad") + ": walk";
}

std::string volumePrompt(InputKind input) {
    return input == InputKind::keyboard ? "VOLUME: LEFT, RIGHT OR + -" : "VOLUME: D-PAD LEFT, RIGHT";
}

std::string passwordLabel(const char* password) { return std::string("Password: ") + password; }
