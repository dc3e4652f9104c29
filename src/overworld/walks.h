// The overworld's two screens: the walk between rooms and the first walk.
#pragma once

#include "shell/prompts.h"

class Player;

void betweenStageScreen();
void betweenStageLevel1Screen();

// The walks' prompt on the screen's bottom edge, while the character is
// free to walk: the button that enters the building at `place` (room
// `room`), or how to walk.
void drawWalkPrompt(const Player& player, WalkPlace place, int room);
