// The program's life: start-up, the screen loop and shutdown.
#pragma once

// Everything `main` does; returns only when the console menu cannot be started.
int runGame();

// Test seam: told the value of `gamestate` before each screen the loop runs.
void setScreenObserver(void (*observer)(int state));
