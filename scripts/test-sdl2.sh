#!/usr/bin/env bash
# Builds the game and its tests on the SDL2 back end (the handhelds' back
# end, here on the desktop) and runs them: the same tests as the SDL 1.2
# build, and the SDL2 back end's own picture check.
#
#   scripts/test-sdl2.sh [BUILD_DIR]     (default build-sdl2)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-sdl2}
source scripts/lib.sh
install_deps play test sdl2
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPV_PLATFORM=sdl2 -DPV_TESTS=ON >/dev/null
cmake --build "$build" -j2
# The font's own checks measure SDL_ttf 1.2's glyph boxes (SDL2_ttf's are a
# row shorter and leave out the soft hyphen); the game's text is checked on
# screen by the other tests.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --test-dir "$build" --output-on-failure -j2 -E '^FontTest\.'
