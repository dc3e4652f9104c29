// The buttons named as the input in the player's hands labels them: the
// Controls card and the short prompts of the rooms, the walks and the menus.
// Plain text, without drawing.
#pragma once

#include <string>
#include <vector>

#include "platform/buttons.h"

// "Keyboard", "Xbox pad", "PlayStation pad", "Nintendo pad", "Touch pad".
const char* inputName(InputKind input);

// The name of one of the handheld's face, shoulder, START, SELECT and
// stick buttons on that input ("X" for A on an Xbox pad, which reads the
// left face button); "" for the others and where the input has none.
std::string buttonName(InputKind input, int button);

// One line of the Controls card: what it does, and with which buttons.
struct ControlLine {
    std::string what;
    std::string buttons;
};
std::vector<ControlLine> controlsCard(InputKind input);

// The prompts. The first room, until its first block lies in the area:
// before a block is held, and while one is held.
std::string firstRoomPrompt(InputKind input, bool holding);
// The stage clear screen: the button that goes on.
std::string stageClearPrompt(InputKind input);
// A made room's stage clear: the button that shares the result.
std::string sharePrompt(InputKind input);
// The walks: in front of the left building (`room` again), the right one
// (`room` next), or neither.
enum class WalkPlace { left, right, between };
std::string walkPrompt(InputKind input, WalkPlace place, int room);
// The options screen, on the volume line.
std::string volumePrompt(InputKind input);
// The walk's password, labelled.
std::string passwordLabel(const char* password);
