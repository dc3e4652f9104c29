#!/usr/bin/env bash
# Cross-builds the handheld checks (tests/port/) for aarch64 and armhf
# against their Debian 11 roots and runs them under qemu-user: the rules'
# tests, the SDL2 libraries check and what the programs need from a device.
# Then makes pentavale.zip (scripts/make-port.sh), checks its layout, runs
# its launcher for each architecture, and on aarch64 the game's rules tests
# and whole playthrough.
#
#   scripts/test-port.sh [BUILD_PREFIX]    builds in BUILD_PREFIX-aarch64 and
#                                          BUILD_PREFIX-armhf, the game in
#                                          BUILD_PREFIX-game-<arch> (default
#                                          build-port)
#   PV_PORT_ARCHS=aarch64 ...              only some architectures' checks
#                                          (the zip always holds both)
set -euo pipefail
prefix=$(realpath -m "${1:-$(dirname "$0")/../build-port}")
cd "$(dirname "$0")/.."
source scripts/lib.sh
install_deps play port

declare -A roots
for arch in ${PV_PORT_ARCHS:-aarch64 armhf}; do
  case $arch in
    aarch64) qemu="qemu-aarch64-static" ;;
    armhf) qemu="qemu-arm-static" ;;
    *) echo "test-port: unknown architecture $arch" >&2; exit 2 ;;
  esac
  command -v "$qemu" >/dev/null ||
    { echo "test-port: $qemu is missing (Debian package qemu-user-static)" >&2; exit 1; }
  root=$(timeout 1800 scripts/build-port-deps.sh "$arch")
  roots[$arch]=$root
  build=$prefix-$arch
  fresh_build "$build" PV_PORT_ROOT "$root"
  cmake -S tests/port -B "$build" --toolchain "$PWD/cmake/port-$arch.cmake" -DPV_PORT_ROOT="$root" >/dev/null
  cmake --build "$build" -j2
  ctest --test-dir "$build" --output-on-failure --timeout 300
done

# The game as the ports collection gets it, and its launcher on each device.
scripts/make-port.sh "$prefix-game"
tests/port/check_zip.py "$prefix-game/pentavale.zip"
for arch in "${!roots[@]}"; do
  timeout 300 tests/port/check_launcher.sh "$prefix-game/pentavale.zip" "$arch" "${roots[$arch]}"
done

# On aarch64 the game build's own rules tests and the whole playthrough,
# from the intro through every room to the credits (minutes under qemu).
if [ -n "${roots[aarch64]:-}" ]; then
  game=$prefix-game-aarch64
  cmake --build "$game" -j2 --target rules_tests program_tests
  run=(qemu-aarch64-static -L "${roots[aarch64]}")
  timeout 300 "${run[@]}" "$game/tests/rules_tests"
  (cd "$game/game" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
     timeout 1800 "${run[@]}" ../tests/program_tests --gtest_filter='PlaythroughTest.*')
fi
