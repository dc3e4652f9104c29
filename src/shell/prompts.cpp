// The buttons' names per input, and the card and prompts made of them.
#include "shell/prompts.h"

#include "rules/text.h"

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
    // The worded labels are looked up (as "button") when named.
    // TRANSLATORS: keys and pad buttons, as the keyboard or the pad prints them.
    static const Labels keyboard{"A", "B", "X", "Y", "L", "R", NC_("button", "Return"), NC_("button", "Esc"),
                                 NC_("button", "Tab")};
    static const Labels xbox{"X", "B", "A", "Y", "LB", "RB", NC_("button", "Start"), NC_("button", "Back"), "LS"};
    static const Labels playStation{NC_("button", "Square"), NC_("button", "Circle"), NC_("button", "Cross"),
                                    NC_("button", "Triangle"), "L1", "R1", NC_("button", "Options"),
                                    NC_("button", "Share"), "L3"};
    static const Labels nintendo{"Y", "A", "B", "X", "L", "R", "+", "-", "LS"};
    static const Labels touch{"A", "B", "X", "Y", "L", "R", NC_("button", "Start"), NC_("button", "Select"), ""};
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
    return second && *second ? first + ", " + second : first;
}
std::string either(const std::string& first, const std::string& second) { return either(first, second.c_str()); }

bool hasKeys(InputKind input) { return input == InputKind::keyboard || input == InputKind::mouse; }

// A finger taps and lifts; the mouse clicks and lets go.
bool pointing(InputKind input) { return input == InputKind::touch || input == InputKind::mouse; }
// The pointing texts come in pairs, the mouse's first: tapOr(input, "Click it", "Tap it").
const char* tapOr(InputKind input, const char* mouse, const char* finger) {
    return tr(input == InputKind::mouse ? mouse : finger);
}
const char* tap(InputKind input) { return tapOr(input, N_("Click"), N_("Tap")); }

}  // namespace

const char* inputName(InputKind input) {
    switch (input) {
    case InputKind::xboxPad: return tr("Xbox pad");
    case InputKind::playStationPad: return tr("PlayStation pad");
    case InputKind::nintendoPad: return tr("Nintendo pad");
    case InputKind::touch: return tr("Touch pad");
    case InputKind::mouse: return tr("Mouse");
    case InputKind::keyboard: break;
    }
    return tr("Keyboard");
}

std::string buttonName(InputKind input, int b) {
    const Labels& n = labelsOf(input);
    const char* label = "";
    switch (b) {
    case button::a: label = n.a; break;
    case button::b: label = n.b; break;
    case button::x: label = n.x; break;
    case button::y: label = n.y; break;
    case button::l: label = n.l; break;
    case button::r: label = n.r; break;
    case button::start: label = n.start; break;
    case button::select: label = n.select; break;
    case button::stickClick: label = n.stickClick; break;
    default: return "";
    }
    return *label ? trc("button", label) : "";
}

const char* roomGoal() { return tr("Fill the outlined area with the blocks"); }

std::vector<ControlLine> controlsCard(InputKind input, CardPage page) {
    const bool keys = hasKeys(input);
    const bool pad = !keys && input != InputKind::touch;
    const bool touch = input == InputKind::touch;
    auto name = [&](int b) { return buttonName(input, b); };
    const std::string tapIt = pointing(input) ? std::string(tapOr(input, N_("Click it"), N_("Tap it"))) + ", " : "";
    std::vector<ControlLine> card;
    if (page == CardPage::room) {
        const char* move = keys ? tr("Arrows, keypad") : pad ? tr("D-pad, left stick") : tr("D-pad");
        if (pointing(input)) {
            card = {
                {tr("Pick up"), either(tapOr(input, N_("Click a block"), N_("Tap a block")), name(button::a))},
                {tr("Carry, drop"), touch ? tr("Drag it, lift") : tr("Drag it, let go")},
                {tr("Turn"), either(tapOr(input, N_("Click it again"), N_("Tap it again")), name(button::b))},
                {tr("Mirror"), either(tapOr(input, N_("Right click"), N_("2nd finger")), name(button::x)) + ", " +
                                   name(button::y)},
                {tr("Move hand, block"), move},
            };
        } else {
            card = {
                {tr("Move hand, block"), move},
                {tr("Pick up, drop"), either(name(button::a), keys ? trc("button", "Space") : nullptr)},
                {tr("Turn"), name(button::b)},
                {tr("Mirror"), name(button::x) + ", " + name(button::y)},
            };
        }
        card.push_back({tr("Hint, ways left"), name(button::l) + ", " + name(button::r)});
        // Undo is the keyboard's and the page's own control; a pad has no button for it.
        if (keys) card.push_back({tr("Undo the last move"), tr("Backspace, Ctrl+Z")});
        if (touch) card.push_back({tr("Undo the last move"), tr("Undo button")});
        card.push_back({tr("Restart the room"), name(button::start)});
        // The page's pad is laid out as the handheld's: where its buttons sit.
        // TRANSLATORS: where the page's pad puts A, B, X and Y (A left, B right, X low, Y high).
        if (touch) card.push_back({tr("A B X Y sit"), tr("left, right, low, high")});
        return card;
    }
    card = {
        {tr("Choose, go on"), tapIt + name(button::a) + ", " + name(button::start)},
        {tr("Story: next page"), textf(tr("%s, even mid-page"), name(button::a).c_str())},
        {tr("Story: skip it"), name(button::b) + ", " + name(button::x)},
        {tr("Does nothing in the story"), name(button::start)},
        {tr("Letters: type"), tapIt + name(button::a)},
        {tr("Letters: take back"), name(button::l)},
        {tr("Back to the title"), name(button::select)},
        {tr("Volume"), keys ? tr("+ and -") : tr("Options menu")},
    };
    if (keys) card.push_back({tr("Full screen"), "F11"});
    return card;
}

const char* cardPageTitle(CardPage page) { return page == CardPage::room ? tr("In a room") : tr("Menus, story, walks"); }

std::string cardPagePrompt(CardPage page, InputKind input) {
    if (pointing(input))
        return page == CardPage::room ? tapOr(input, N_("Click: menus, story, walks"), N_("Tap: menus, story, walks"))
                                      : tapOr(input, N_("Click: back"), N_("Tap: back"));
    return page == CardPage::room ? tr("Right: menus, story, walks") : tr("Left: in a room");
}

std::string firstRoomPrompt(InputKind input, bool holding) {
    auto name = [&](int b) { return buttonName(input, b); };
    if (pointing(input)) {
        if (!holding)
            return textf(tapOr(input, N_("Click a block: pick up   Drag it: carry   %s: hint"),
                               N_("Tap a block: pick up   Drag it: carry   %s: hint")),
                         name(button::l).c_str());
        return tapOr(input, N_("Click it: turn   Right click: mirror   Let go: drop"),
                     N_("Tap it: turn   2nd finger: mirror   Lift: drop"));
    }
    if (!holding) return textf(tr("%s: pick up   %s: hint"), name(button::a).c_str(), name(button::l).c_str());
    return textf(tr("%s: turn  %s/%s: mirror  %s: drop"), name(button::b).c_str(), name(button::x).c_str(),
                 name(button::y).c_str(), name(button::a).c_str());
}

std::string stageClearPrompt(InputKind input) { return textf(tr("%s: go on"), buttonName(input, button::a).c_str()); }

std::string sharePrompt(InputKind input) {
    if (pointing(input)) return tapOr(input, N_("Click here: share"), N_("Tap here: share"));
    return textf(tr("%s: share"), buttonName(input, button::x).c_str());
}

std::string walkPrompt(InputKind input, WalkPlace place, int room) {
    const std::string a = buttonName(input, button::a);
    switch (place) {
    case WalkPlace::right: return textf(tr("%s: enter room %d"), a.c_str(), room);
    case WalkPlace::left:
        return textf(tr("%s: play room %d again   Right: walk to room %d"), a.c_str(), room, room + 1);
    case WalkPlace::between: break;
    }
    return textf(tr("%s: walk"), hasKeys(input) ? tr("Left, Right") : tr("D-pad"));
}

std::string storyPrompt(InputKind input, bool typing, bool lastPage) {
    auto name = [&](int b) { return buttonName(input, b); };
    const std::string a = pointing(input) ? either(tap(input), name(button::a)) : name(button::a);
    const char* line = lastPage ? tr("%s: go on  %s, %s: skip  %s: nothing")
                       : typing ? tr("%s: next page now  %s, %s: skip  %s: nothing")
                                : tr("%s: next page  %s, %s: skip  %s: nothing");
    return textf(line, a.c_str(), name(button::b).c_str(), name(button::x).c_str(), name(button::start).c_str());
}

const char* passwordTitle() { return tr("Password"); }
const char* roomCodeTitle() { return tr("Room code"); }

std::string letterGridPrompt(InputKind input) {
    const std::string l = buttonName(input, button::l), b = buttonName(input, button::b);
    if (pointing(input))
        return textf(tapOr(input, N_("Click a letter   %s: take back   %s: leave"),
                           N_("Tap a letter   %s: take back   %s: leave")),
                     l.c_str(), b.c_str());
    return textf(tr("%s: type   %s: take back   %s: leave"), buttonName(input, button::a).c_str(), l.c_str(), b.c_str());
}

const char* wrongPasswordLine() { return tr("Not a password: try again"); }

std::string volumePrompt(InputKind input) {
    return hasKeys(input) ? tr("VOLUME: LEFT, RIGHT OR + -") : tr("VOLUME: D-PAD LEFT, RIGHT");
}

std::string passwordLabel(const char* password) { return textf(tr("Password: %s"), password); }
