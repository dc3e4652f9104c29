// The puzzle's two screens: play in a room, and the solved room.
#pragma once

void Game();
void stageClearScreen();

// Where the stage clear screen draws its frame (graphics/stageclearkader.png).
constexpr int kStageClearFrameX = 36;
constexpr int kStageClearFrameY = 109;
// The widest a line of the times under it may be (else drawn narrower).
constexpr int kStageClearLineWidth = 240;
