// The Controls card and the prompts name each button as the input in the
// player's hands labels it, by the place the game reads it from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pad_layout.h"
#include "shell/prompts.h"

namespace {

std::string cardText(InputKind input) {
    std::string text;
    for (const ControlLine& line : controlsCard(input)) text += line.what + ": " + line.buttons + "\n";
    return text;
}

TEST(ControlsCard, EachInputNamesItsOwnButtons) {
    const struct {
        InputKind input;
        const char* name;
        const char* card;
    } cases[] = {
        {InputKind::keyboard, "Keyboard",
         "Move hand, block: Arrows, keypad\nPick up, drop: A, Space\nTurn: B\nMirror: X, Y\n"
         "Hint, ways left: L, R\nRestart the room: Return\nChoose, go on: A, Return\n"
         "Back to the title: Esc\nVolume: + and -\nFull screen: F11\n"},
        // The handheld's A is its left face button: X on an Xbox pad.
        {InputKind::xboxPad, "Xbox pad",
         "Move hand, block: D-pad, left stick\nPick up, drop: X\nTurn: B\nMirror: A, Y\n"
         "Hint, ways left: LB, RB\nRestart the room: Start\nChoose, go on: X, Start\n"
         "Back to the title: Back\nVolume: Options menu\n"},
        {InputKind::playStationPad, "PlayStation pad",
         "Move hand, block: D-pad, left stick\nPick up, drop: Square\nTurn: Circle\nMirror: Cross, Triangle\n"
         "Hint, ways left: L1, R1\nRestart the room: Options\nChoose, go on: Square, Options\n"
         "Back to the title: Share\nVolume: Options menu\n"},
        // Nintendo's letters sit the other way round: Y left, A right, B low, X high.
        {InputKind::nintendoPad, "Nintendo pad",
         "Move hand, block: D-pad, left stick\nPick up, drop: Y\nTurn: A\nMirror: B, X\n"
         "Hint, ways left: L, R\nRestart the room: +\nChoose, go on: Y, +\n"
         "Back to the title: -\nVolume: Options menu\n"},
        // The page's pad is the handheld's own, letters and places alike.
        {InputKind::touch, "Touch pad",
         "Move hand, block: D-pad\nPick up, drop: A\nTurn: B\nMirror: X, Y\n"
         "Hint, ways left: L, R\nRestart the room: Start\nChoose, go on: A, Start\n"
         "Back to the title: Select\nVolume: Options menu\nA B X Y sit: left, right, low, high\n"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(inputName(c.input), c.name);
        EXPECT_EQ(cardText(c.input), c.card) << c.name;
    }
}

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
    for (const auto& c : cases) EXPECT_EQ(int(padKindOfType(c.type)), int(c.kind)) << c.type;
}

TEST(Prompts, SayTheButtonOfTheInputInHand) {
    const struct {
        std::string prompt;
        const char* expected;
    } cases[] = {
        {firstRoomPrompt(InputKind::keyboard, false), "A: pick up   L: hint"},
        {firstRoomPrompt(InputKind::keyboard, true), "B: turn  X/Y: mirror  A: drop"},
        {firstRoomPrompt(InputKind::xboxPad, true), "B: turn  A/Y: mirror  X: drop"},
        {firstRoomPrompt(InputKind::nintendoPad, false), "Y: pick up   L: hint"},
        {stageClearPrompt(InputKind::keyboard), "A: go on"},
        {stageClearPrompt(InputKind::playStationPad), "Square: go on"},
        {walkPrompt(InputKind::keyboard, WalkPlace::right, 4), "A: enter room 4"},
        {walkPrompt(InputKind::xboxPad, WalkPlace::left, 3), "X: play room 3 again"},
        {walkPrompt(InputKind::keyboard, WalkPlace::between, 3), "Left, Right: walk"},
        {walkPrompt(InputKind::touch, WalkPlace::between, 3), "D-pad: walk"},
        {volumePrompt(InputKind::keyboard), "VOLUME: LEFT, RIGHT OR + -"},
        {volumePrompt(InputKind::nintendoPad), "VOLUME: D-PAD LEFT, RIGHT"},
        {passwordLabel("LUNA"), "Password: LUNA"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.prompt, c.expected);
}

}  // namespace
