// Pentavale's entry point. The game takes no command-line arguments.
#include "shell/game_loop.h"

int main() { return runGame(); }
