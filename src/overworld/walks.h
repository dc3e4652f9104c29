// The overworld's two screens: the walk between rooms and the first walk.
#pragma once

void betweenStageScreen();
void betweenStageLevel1Screen();
