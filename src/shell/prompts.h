// The buttons named as the input in the player's hands labels them: the
// Controls card and the short prompts of the rooms, the walks and the menus.
// Plain text, without drawing.
#pragma once

#include <string>
#include <vector>

#include "platform/buttons.h"

// "Keyboard", "Xbox pad", "PlayStation pad", "Nintendo pad", "Touch pad",
// "Mouse".
const char* inputName(InputKind input);

// The name of one of the handheld's face, shoulder, START, SELECT and
// stick buttons on that input ("X" for A on an Xbox pad, which reads the
// left face button); "" for the others and where the input has none. The
// mouse names the keyboard's keys, and a finger the page's pad.
std::string buttonName(InputKind input, int button);

// What every room asks of the player.
const char* roomGoal();

// One line of the Controls card: what it does, and with which buttons.
struct ControlLine {
    std::string what;
    std::string buttons;
};
// The card's columns on the screen, which its lines must fit: what from
// kCardWhatX, the buttons from kCardButtonsX up to kCardRight.
constexpr int kCardWhatX = 30;
constexpr int kCardButtonsX = 170;
constexpr int kCardRight = 304;
// The card has a page for the rooms (after the goal) and one for the rest.
enum class CardPage { room, elsewhere };
std::vector<ControlLine> controlsCard(InputKind input, CardPage page);
// "In a room", "Menus, story, walks".
const char* cardPageTitle(CardPage page);
// The line under the card: the way to its other page (for a finger or the
// mouse, a tap turns to the second page and, on it, goes back).
std::string cardPagePrompt(CardPage page, InputKind input);

// The prompts. The first room, until its first block lies in the area:
// before a block is held, and while one is held (the goal stands above).
std::string firstRoomPrompt(InputKind input, bool holding);
// The stage clear screen: the button that goes on.
std::string stageClearPrompt(InputKind input);
// A made room's stage clear: the button that shares the result (for a
// finger or the mouse, the right half of the bottom line, where it is said).
std::string sharePrompt(InputKind input);
// The walks: in front of the left building (`room` again, and Right
// towards `room` + 1), the right one (`room` next), or neither.
enum class WalkPlace { left, right, between };
std::string walkPrompt(InputKind input, WalkPlace place, int room);
// The story: A turns the page, also while it is still being typed, and
// leaves after the last; B and X skip the story; START does nothing.
std::string storyPrompt(InputKind input, bool typing, bool lastPage);
// The letter grids: their titles, how to type, and a wrong password.
const char* passwordTitle();
const char* roomCodeTitle();
std::string letterGridPrompt(InputKind input);
const char* wrongPasswordLine();
// The options screen, on the volume line.
std::string volumePrompt(InputKind input);
// The walk's password, labelled.
std::string passwordLabel(const char* password);
