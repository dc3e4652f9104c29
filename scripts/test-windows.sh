#!/usr/bin/env bash
# The Windows version's checks, under Debian's wine: makes the zip
# (scripts/make-windows.sh, which checks its layout), runs the rules' tests,
# the whole playthrough, the gamepad tests (SDL2's virtual pads) and the
# saves' tests of the Windows build on SDL's dummy drivers, then plays the zip's game on an X
# server (tests/windows/window_check.py).
#
#   scripts/test-windows.sh [BUILD]     build in BUILD (default build-windows)
#   PV_WINE_PREFIX=DIR ...              wine's prefix (default
#                                       ~/.cache/pentavale-wine, made once)
set -euo pipefail
build=$(realpath -m "${1:-$(dirname "$0")/../build-windows}")
cd "$(dirname "$0")/.."
source scripts/lib.sh
install_deps play windows

start=$(date +%s)
scripts/make-windows.sh "$build"
zip=$build/pentavale-windows-x86_64.zip

cmake --build "$build" -j2 --target rules_tests playthrough_tests gamepad_tests save_file_tests game_facts
# The tests' programs run under scripts/wine-run.sh, as the build set them up.
ctest --test-dir "$build" --output-on-failure --timeout 1800
PV_FACTS=$build/facts.json timeout 600 tests/windows/window_check.py "$zip"
echo "test-windows: passed in $(($(date +%s) - start)) s"
