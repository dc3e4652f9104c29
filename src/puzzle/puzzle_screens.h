// The puzzle's two screens: play in a room, and the solved room.
#pragma once

void Game();
void stageClearScreen();
