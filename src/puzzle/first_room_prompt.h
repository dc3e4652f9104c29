// The first room's prompt: the room's goal, then which buttons (or taps and
// drags) pick up, turn, mirror and drop a block and which asks for a hint,
// named for the input in hand, shown until the first block is dropped into
// the area.
#pragma once

#include "rules/board.h"

// The room `room` starts on `board`: the prompt shows in room 1, until done.
void firstRoomPromptStart(int room, const Board& board);
// After a press: a block dropped into the area ends the prompt for this
// visit (a restart of the room does not bring it back).
void firstRoomPromptAfterPress(const Board& board);
bool firstRoomPromptShown();
// The goal and the buttons' line at the bottom of the screen, for a hand or
// a held block.
void drawFirstRoomPrompt(bool holding);
