// The buttons' names per input, and the card and prompts made of them.
#include "shell/prompts.h"

namespace {

// The handheld's A, B, X and Y sit left, right, bottom and top; a gamepad's
// face button in the same place plays each, whatever its label.
struct Labels {
    // Each field is named after the handheld's button and holds what the input prints on the one
    // that plays it. The tables in labelsOf fill the fields by position, so a new field must go
    // into every table at the same place.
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

// The tables are static, so the returned reference stays valid after the call.
const Labels& labelsOf(InputKind input) {
    static const Labels keyboard{"A", "B", "X", "Y", "L", "R", "Return", "Esc", "Tab"};
    // By place: left is X, right is B, bottom is A and top is Y. So the handheld's A reads "X"
    // here, and its X reads "A".
    static const Labels xbox{"X", "B", "A", "Y", "LB", "RB", "Start", "Back", "LS"};
    static const Labels playStation{"Square", "Circle", "Cross", "Triangle", "L1", "R1", "Options", "Share", "L3"};
    static const Labels nintendo{"Y", "A", "B", "X", "L", "R", "+", "-", "LS"};
    // The touch pad has no stick to click, so buttonName gives "" for it.
    static const Labels touch{"A", "B", "X", "Y", "L", "R", "Start", "Select", ""};
    switch (input) {
    case InputKind::xboxPad: return xbox;
    case InputKind::playStationPad: return playStation;
    case InputKind::nintendoPad: return nintendo;
    case InputKind::touch: return touch;
    case InputKind::keyboard:
    case InputKind::mouse: break;  // a mouse comes with the keyboard's keys
    }
    return keyboard;
}

// "A" alone, or "A, Space" with the second name the input also has.
std::string either(const std::string& first, const char* second) {
    // Null and "" both mean there is no second name, so no stray comma is left behind.
    return second && *second ? first + ", " + second : first;
}

// The mouse counts here and in pointing() as well: it gets the keyboard's key names together with
// the wording for clicks.
bool hasKeys(InputKind input) { return input == InputKind::keyboard || input == InputKind::mouse; }

// A finger taps and lifts; the mouse clicks and lets go.
bool pointing(InputKind input) { return input == InputKind::touch || input == InputKind::mouse; }
// Anything but the mouse gets "Tap", even a pad or the keyboard, so callers ask pointing() first.
const char* tap(InputKind input) { return input == InputKind::mouse ? "Click" : "Tap"; }

}  // namespace

const char* inputName(InputKind input) {
    switch (input) {
    case InputKind::xboxPad: return "Xbox pad";
    case InputKind::playStationPad: return "PlayStation pad";
    case InputKind::nintendoPad: return "Nintendo pad";
    case InputKind::touch: return "Touch pad";
    case InputKind::mouse: return "Mouse";
    case InputKind::keyboard: break;
    }
    return "Keyboard";
}

// `b` is the handheld's button, not the label on the input: button::a on a Nintendo pad gives "Y".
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

const char* roomGoal() { return "Fill the outlined area with the blocks"; }

// Exactly one of `keys`, `pad` and `touch` is true. pointing() cuts across them, as it holds for
// touch and for the mouse, which also has `keys`.
std::vector<ControlLine> controlsCard(InputKind input, CardPage page) {
    const bool keys = hasKeys(input);
    const bool pad = !keys && input != InputKind::touch;
    const bool touch = input == InputKind::touch;
    auto name = [&](int b) { return buttonName(input, b); };
    // Ends in ", " so that a button name can follow directly: "Click it, A" for the mouse, plain
    // "X" for an Xbox pad.
    const std::string tapIt = pointing(input) ? std::string(tap(input)) + " it, " : "";
    std::vector<ControlLine> card;
    if (page == CardPage::room) {
        const char* move = keys ? "Arrows, keypad" : pad ? "D-pad, left stick" : "D-pad";
        if (pointing(input)) {
            // Picking up and dropping are separate lines here, because a pointer drops by letting
            // go while a button does both.
            card = {
                {"Pick up", std::string(tap(input)) + " a block, " + name(button::a)},
                {"Carry, drop", touch ? "Drag it, lift" : "Drag it, let go"},
                {"Turn", std::string(tap(input)) + " it again, " + name(button::b)},
                {"Mirror", std::string(touch ? "2nd finger, " : "Right click, ") + name(button::x) + ", " +
                               name(button::y)},
                {"Move hand, block", move},
            };
        } else {
            // The keyboard reads "A, Space" for picking up. A pad passes null and shows its one
            // button.
            card = {
                {"Move hand, block", move},
                {"Pick up, drop", either(name(button::a), keys ? "Space" : nullptr)},
                {"Turn", name(button::b)},
                {"Mirror", name(button::x) + ", " + name(button::y)},
            };
        }
        // From here on the lines are added to whichever card was chosen above, so their order in
        // the code is their order on the screen.
        card.push_back({"Hint, ways left", name(button::l) + ", " + name(button::r)});
        // Undo is the keyboard's and the page's own control; a pad has no button for it.
        if (keys) card.push_back({"Undo the last move", "Backspace, Ctrl+Z"});
        if (touch) card.push_back({"Undo the last move", "Undo button"});
        card.push_back({"Restart the room", name(button::start)});
        // The page's pad is laid out as the handheld's: where its buttons sit.
        if (touch) card.push_back({"A B X Y sit", "left, right, low, high"});
        return card;
    }
    // Only the other page gets here, since the room page has returned above.
    card = {
        {"Choose, go on", tapIt + name(button::a) + ", " + name(button::start)},
        {"Story: next page", name(button::a) + ", even mid-page"},
        {"Story: skip it", name(button::b) + ", " + name(button::x)},
        {"Does nothing in the story", name(button::start)},
        {"Letters: type", tapIt + name(button::a)},
        {"Letters: take back", name(button::l)},
        {"Back to the title", name(button::select)},
        {"Volume", keys ? "+ and -" : "Options menu"},
    };
    if (keys) card.push_back({"Full screen", "F11"});
    return card;
}

const char* cardPageTitle(CardPage page) { return page == CardPage::room ? "In a room" : "Menus, story, walks"; }

std::string cardPagePrompt(CardPage page, InputKind input) {
    // The std::string is needed: tap() and the literals are plain char pointers, which cannot be
    // added to each other.
    if (pointing(input)) return std::string(tap(input)) + (page == CardPage::room ? ": menus, story, walks" : ": back");
    return page == CardPage::room ? "Right: menus, story, walks" : "Left: in a room";
}

// Once a block is held the hint is no longer named, and turn, mirror and drop take its place.
std::string firstRoomPrompt(InputKind input, bool holding) {
    auto name = [&](int b) { return buttonName(input, b); };
    if (pointing(input)) {
        const std::string t = tap(input);
        if (!holding) return t + " a block: pick up   Drag it: carry   " + name(button::l) + ": hint";
        return t + " it: turn   " + (input == InputKind::touch ? "2nd finger" : "Right click") +
               ": mirror   " + (input == InputKind::touch ? "Lift" : "Let go") + ": drop";
    }
    if (!holding) return name(button::a) + ": pick up   " + name(button::l) + ": hint";
    return name(button::b) + ": turn  " + name(button::x) + "/" + name(button::y) + ": mirror  " +
           name(button::a) + ": drop";
}

std::string stageClearPrompt(InputKind input) { return buttonName(input, button::a) + ": go on"; }

std::string sharePrompt(InputKind input) {
    if (pointing(input)) return std::string(tap(input)) + " here: share";
    return buttonName(input, button::x) + ": share";
}

// `room` depends on the place. At the left building it is the room just behind: 4 gives "play room
// 4 again" and "walk to room 5". At the right one it is the room ahead, so 5 gives "enter room 5".
// Between them it is not used.
std::string walkPrompt(InputKind input, WalkPlace place, int room) {
    const std::string a = buttonName(input, button::a);
    switch (place) {
    case WalkPlace::right: return a + ": enter room " + std::to_string(room);
    case WalkPlace::left:
        return a + ": play room " + std::to_string(room) + " again   Right: walk to room " +
               std::to_string(room + 1);
    case WalkPlace::between: break;
    }
    return std::string(hasKeys(input) ? "Left, Right" : "D-pad") + ": walk";
}

std::string storyPrompt(InputKind input, bool typing, bool lastPage) {
    auto name = [&](int b) { return buttonName(input, b); };
    const std::string a = pointing(input) ? std::string(tap(input)) + ", " + name(button::a) : name(button::a);
    // The last page wins over typing: while its text is still being typed the prompt already says
    // "go on", not "next page now".
    const char* turn = lastPage ? ": go on" : typing ? ": next page now" : ": next page";
    return a + turn + "  " + name(button::b) + ", " + name(button::x) + ": skip  " + name(button::start) +
           ": nothing";
}

const char* passwordTitle() { return "Password"; }
const char* roomCodeTitle() { return "Room code"; }

std::string letterGridPrompt(InputKind input) {
    // A pointer is told only to tap or click a letter; the button that types is named just for the
    // other inputs.
    const std::string type = pointing(input) ? std::string(tap(input)) + " a letter" : buttonName(input, button::a) + ": type";
    return type + "   " + buttonName(input, button::l) + ": take back   " + buttonName(input, button::b) + ": leave";
}

const char* wrongPasswordLine() { return "Not a password: try again"; }

std::string volumePrompt(InputKind input) {
    // Touch has no keys, so it gets the D-pad wording along with the pads.
    return hasKeys(input) ? "VOLUME: LEFT, RIGHT OR + -" : "VOLUME: D-PAD LEFT, RIGHT";
}

// `password` must not be null, as it is appended as a C string.
std::string passwordLabel(const char* password) { return std::string("Password: ") + password; }
