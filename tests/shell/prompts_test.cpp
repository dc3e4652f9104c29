// The Controls card and the prompts name each button as the input in the
// player's hands labels it, by the place the game reads it from.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bottom_prompts.h"
#include "harness.h"
#include "platform/pad_layout.h"
#include "shell/globals.h"
#include "shell/prompts.h"

namespace {

// Pins the wording of the controls card and the prompts for each of six inputs, then measures that
// wording in the game's font. The first three tests are tables: a row gives an input or a pad
// type, the loop calls the function under test, and the result must match exactly. They need no
// harness, while the width test builds one first because it needs the open font. The function here
// flattens both card pages into one string, so a single comparison covers titles, labels, buttons
// and their order.
std::string cardText(InputKind input) {
    std::string text;
    // The room page comes first, so "[In a room]" must open each expected text and "[Menus, story,
    // walks]" follow it; swapping the pages here would fail all the rows.
    for (CardPage page : {CardPage::room, CardPage::elsewhere}) {
        // Beginning with a std::string makes each + join text, since two plain C strings cannot be
        // added.
        text += std::string("[") + cardPageTitle(page) + "]\n";
        for (const ControlLine& line : controlsCard(input, page)) text += line.what + ": " + line.buttons + "\n";
    }
    return text;
}

// Whole cards are compared, so a line added, dropped or moved fails as surely as a wrong button.
// This also pins what an input leaves out: the three pads have no undo line, and only the keyboard
// and the mouse have one for full screen.
TEST(ControlsCard, EachInputNamesItsOwnButtons) {
    const struct {
        InputKind input;
        const char* name;
        // Pad rows follow the button's place, not its letter. The handheld's A, B, X, Y sit left,
        // right, low, high, so the keyboard's "Mirror: X, Y" means low and high: "A, Y" on an Xbox
        // pad, "Cross, Triangle" on a PlayStation pad and "B, X" on a Nintendo pad.
        const char* card;
    } cases[] = {
        {InputKind::keyboard, "Keyboard",
         "[In a room]\nMove hand, block: Arrows, keypad\nPick up, drop: A, Space\nTurn: B\nMirror: X, Y\n"
         "Hint, ways left: L, R\nUndo the last move: Backspace, Ctrl+Z\nRestart the room: Return\n"
         "[Menus, story, walks]\nChoose, go on: A, Return\nStory: next page: A, even mid-page\n"
         "Story: skip it: B, X\nDoes nothing in the story: Return\nLetters: type: A\nLetters: take back: L\n"
         "Back to the title: Esc\nVolume: + and -\nFull screen: F11\n"},
        // The handheld's A is its left face button: X on an Xbox pad.
        {InputKind::xboxPad, "Xbox pad",
         "[In a room]\nMove hand, block: D-pad, left stick\nPick up, drop: X\nTurn: B\nMirror: A, Y\n"
         "Hint, ways left: LB, RB\nRestart the room: Start\n"
         "[Menus, story, walks]\nChoose, go on: X, Start\nStory: next page: X, even mid-page\n"
         "Story: skip it: B, A\nDoes nothing in the story: Start\nLetters: type: X\nLetters: take back: LB\n"
         "Back to the title: Back\nVolume: Options menu\n"},
        {InputKind::playStationPad, "PlayStation pad",
         "[In a room]\nMove hand, block: D-pad, left stick\nPick up, drop: Square\nTurn: Circle\n"
         "Mirror: Cross, Triangle\nHint, ways left: L1, R1\nRestart the room: Options\n"
         "[Menus, story, walks]\nChoose, go on: Square, Options\nStory: next page: Square, even mid-page\n"
         "Story: skip it: Circle, Cross\nDoes nothing in the story: Options\nLetters: type: Square\n"
         "Letters: take back: L1\nBack to the title: Share\nVolume: Options menu\n"},
        // Nintendo's letters sit the other way round: Y left, A right, B low, X high.
        {InputKind::nintendoPad, "Nintendo pad",
         "[In a room]\nMove hand, block: D-pad, left stick\nPick up, drop: Y\nTurn: A\nMirror: B, X\n"
         "Hint, ways left: L, R\nRestart the room: +\n"
         "[Menus, story, walks]\nChoose, go on: Y, +\nStory: next page: Y, even mid-page\n"
         "Story: skip it: A, B\nDoes nothing in the story: +\nLetters: type: Y\nLetters: take back: L\n"
         "Back to the title: -\nVolume: Options menu\n"},
        // A finger on the board, and the page's pad: the handheld's own, letters and places alike.
        {InputKind::touch, "Touch pad",
         "[In a room]\nPick up: Tap a block, A\nCarry, drop: Drag it, lift\nTurn: Tap it again, B\n"
         "Mirror: 2nd finger, X, Y\nMove hand, block: D-pad\nHint, ways left: L, R\n"
         "Undo the last move: Undo button\nRestart the room: Start\nA B X Y sit: left, right, low, high\n"
         "[Menus, story, walks]\nChoose, go on: Tap it, A, Start\nStory: next page: A, even mid-page\n"
         "Story: skip it: B, X\nDoes nothing in the story: Start\nLetters: type: Tap it, A\n"
         "Letters: take back: L\nBack to the title: Select\nVolume: Options menu\n"},
        // The mouse on the board, and the keyboard's keys beside it.
        {InputKind::mouse, "Mouse",
         "[In a room]\nPick up: Click a block, A\nCarry, drop: Drag it, let go\nTurn: Click it again, B\n"
         "Mirror: Right click, X, Y\nMove hand, block: Arrows, keypad\nHint, ways left: L, R\n"
         "Undo the last move: Backspace, Ctrl+Z\nRestart the room: Return\n"
         "[Menus, story, walks]\nChoose, go on: Click it, A, Return\nStory: next page: A, even mid-page\n"
         "Story: skip it: B, X\nDoes nothing in the story: Return\nLetters: type: Click it, A\n"
         "Letters: take back: L\nBack to the title: Esc\nVolume: + and -\nFull screen: F11\n"},
    };
    for (const auto& c : cases) {
        // STREQ compares the characters; a plain EXPECT_EQ on two C strings would compare their
        // addresses.
        EXPECT_STREQ(inputName(c.input), c.name);
        EXPECT_EQ(cardText(c.input), c.card) << c.name;
    }
}

// A type of no listed make must still get usable labels, and it gets the Xbox ones: 0, 6, 8, 10
// and even 99, a number far past the others, all give xboxPad.
TEST(ControlsCard, PadsAreLabelledByTheirMake) {
    // SDL2's controller types: 0 unknown, 1 and 2 Xbox, 3, 4 and 7
    // PlayStation, 5 and 11 to 13 Nintendo, the rest other makes.
    const struct {
        int type;
        InputKind kind;
    } cases[] = {
        {0, InputKind::xboxPad},         {1, InputKind::xboxPad},         {2, InputKind::xboxPad},
        {3, InputKind::playStationPad},  {4, InputKind::playStationPad},  {7, InputKind::playStationPad},
        {5, InputKind::nintendoPad},     {11, InputKind::nintendoPad},    {12, InputKind::nintendoPad},
        {13, InputKind::nintendoPad},    {6, InputKind::xboxPad},         {8, InputKind::xboxPad},
        {10, InputKind::xboxPad},        {99, InputKind::xboxPad},
    };
    // Both sides are cast to int so that a failure prints plain numbers, with the controller type
    // after them to tell the row.
    for (const auto& c : cases) EXPECT_EQ(int(padKindOfType(c.type)), int(c.kind)) << c.type;
}

// The flags choose the wording. In firstRoomPrompt, true swaps "pick up" for the turn, mirror and
// drop actions. In storyPrompt, the first flag turns "next page" into "next page now" and the
// second turns it into "go on". cardPagePrompt names the page the player would turn to, not the
// one given. walkPrompt at the left end works out the next room itself: 17 gives "play room 17
// again" and "walk to room 18".
TEST(Prompts, SayTheButtonOfTheInputInHand) {
    const struct {
        // Kept as a std::string, so comparing it with the C string beside it compares text.
        std::string prompt;
        const char* expected;
    } cases[] = {
        {roomGoal(), "Fill the outlined area with the blocks"},
        {firstRoomPrompt(InputKind::keyboard, false), "A: pick up   L: hint"},
        {firstRoomPrompt(InputKind::keyboard, true), "B: turn  X/Y: mirror  A: drop"},
        {firstRoomPrompt(InputKind::xboxPad, true), "B: turn  A/Y: mirror  X: drop"},
        {firstRoomPrompt(InputKind::nintendoPad, false), "Y: pick up   L: hint"},
        {firstRoomPrompt(InputKind::touch, false), "Tap a block: pick up   Drag it: carry   L: hint"},
        {firstRoomPrompt(InputKind::touch, true), "Tap it: turn   2nd finger: mirror   Lift: drop"},
        {firstRoomPrompt(InputKind::mouse, false), "Click a block: pick up   Drag it: carry   L: hint"},
        {firstRoomPrompt(InputKind::mouse, true), "Click it: turn   Right click: mirror   Let go: drop"},
        {stageClearPrompt(InputKind::keyboard), "A: go on"},
        {stageClearPrompt(InputKind::playStationPad), "Square: go on"},
        {sharePrompt(InputKind::keyboard), "X: share"},
        {cardPagePrompt(CardPage::room, InputKind::keyboard), "Right: menus, story, walks"},
        {cardPagePrompt(CardPage::elsewhere, InputKind::xboxPad), "Left: in a room"},
        {cardPagePrompt(CardPage::room, InputKind::touch), "Tap: menus, story, walks"},
        {cardPagePrompt(CardPage::elsewhere, InputKind::mouse), "Click: back"},
        {sharePrompt(InputKind::touch), "Tap here: share"},
        {sharePrompt(InputKind::mouse), "Click here: share"},
        {walkPrompt(InputKind::keyboard, WalkPlace::right, 4), "A: enter room 4"},
        // Where the walk starts: the room before again, or Right to the next.
        {walkPrompt(InputKind::xboxPad, WalkPlace::left, 3), "X: play room 3 again   Right: walk to room 4"},
        {walkPrompt(InputKind::keyboard, WalkPlace::left, 17), "A: play room 17 again   Right: walk to room 18"},
        {walkPrompt(InputKind::keyboard, WalkPlace::between, 3), "Left, Right: walk"},
        {walkPrompt(InputKind::mouse, WalkPlace::between, 3), "Left, Right: walk"},
        {walkPrompt(InputKind::touch, WalkPlace::between, 3), "D-pad: walk"},
        {storyPrompt(InputKind::keyboard, true, false), "A: next page now  B, X: skip  Return: nothing"},
        {storyPrompt(InputKind::keyboard, false, false), "A: next page  B, X: skip  Return: nothing"},
        {storyPrompt(InputKind::nintendoPad, false, true), "Y: go on  A, B: skip  +: nothing"},
        {storyPrompt(InputKind::touch, false, false), "Tap, A: next page  B, X: skip  Start: nothing"},
        {letterGridPrompt(InputKind::keyboard), "A: type   L: take back   B: leave"},
        {letterGridPrompt(InputKind::playStationPad), "Square: type   L1: take back   Circle: leave"},
        {letterGridPrompt(InputKind::touch), "Tap a letter   L: take back   B: leave"},
        {volumePrompt(InputKind::keyboard), "VOLUME: LEFT, RIGHT OR + -"},
        {volumePrompt(InputKind::mouse), "VOLUME: LEFT, RIGHT OR + -"},
        {volumePrompt(InputKind::nintendoPad), "VOLUME: D-PAD LEFT, RIGHT"},
        {passwordLabel("LUNA"), "Password: LUNA"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.prompt, c.expected);
}

// Every line the game may show fits the screen's width in the game's font,
// for every input and every room number, on the card within its column.
TEST(Prompts, FitTheScreenForEveryInput) {
    Harness h;
    // Stops the test here if the font did not open, since all the measuring below would pass a
    // null font to SDL_ttf.
    ASSERT_NE(font, nullptr);
    auto width = [](const std::string& text) {
        int w = 0;
        // Only the width matters, so null is passed for the height.
        TTF_SizeText(font, text.c_str(), &w, nullptr);
        return w;
    };
    // A prompt of 318 pixels still passes and one of 319 fails.
    const int kScreenWidth = 320 - 2;  // the prompt's shadow one pixel right
    // Listed by hand: a new InputKind is measured only once it is added here.
    const InputKind inputs[] = {InputKind::keyboard, InputKind::xboxPad, InputKind::playStationPad,
                                InputKind::nintendoPad, InputKind::touch, InputKind::mouse};
    for (InputKind input : inputs) {
        SCOPED_TRACE(inputName(input));
        // Prompts are measured only if bottomPrompts returns them, so a new prompt or a longer
        // room number has to be among its lines to be covered. EXPECT lets the loop go on, and one
        // run names all the lines that are too wide.
        for (const std::string& line : bottomPrompts(input)) EXPECT_LE(width(line), kScreenWidth) << line;
        for (CardPage page : {CardPage::room, CardPage::elsewhere})
            for (const ControlLine& line : controlsCard(input, page)) {
                // The label has the space from kCardWhatX to kCardButtonsX less 4 pixels, which
                // keeps a gap before the buttons.
                EXPECT_LE(width(line.what), kCardButtonsX - kCardWhatX - 4) << line.what;
                // The buttons may fill their column right up to kCardRight, with no gap held back.
                EXPECT_LE(width(line.buttons), kCardRight - kCardButtonsX) << line.buttons;
            }
    }
}

}  // namespace
