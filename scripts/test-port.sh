#!/usr/bin/env bash
# Cross-builds the handheld checks (tests/port/) for aarch64 and armhf
# against their Debian 11 roots and runs them under qemu-user: the rules'
# tests, the SDL2 libraries check and what the programs need from a device.
#
#   scripts/test-port.sh [BUILD_PREFIX]    builds in BUILD_PREFIX-aarch64 and
#                                          BUILD_PREFIX-armhf (default build-port)
#   PV_PORT_ARCHS=aarch64 ...              only some architectures
set -euo pipefail
prefix=$(realpath -m "${1:-$(dirname "$0")/../build-port}")
cd "$(dirname "$0")/.."
scripts/install-deps.sh play port

for arch in ${PV_PORT_ARCHS:-aarch64 armhf}; do
  case $arch in
    aarch64) qemu="qemu-aarch64-static" ;;
    armhf) qemu="qemu-arm-static" ;;
    *) echo "test-port: unknown architecture $arch" >&2; exit 2 ;;
  esac
  command -v "$qemu" >/dev/null ||
    { echo "test-port: $qemu is missing (Debian package qemu-user-static)" >&2; exit 1; }
  root=$(timeout 1800 scripts/build-port-deps.sh "$arch")
  build=$prefix-$arch
  # The root's paths are in a build's cached flags: another root, a new build.
  if [ -e "$build/CMakeCache.txt" ] && ! grep -qxF "PV_PORT_ROOT:PATH=$root" "$build/CMakeCache.txt"; then
    rm -rf "$build"
  fi
  cmake -S tests/port -B "$build" --toolchain "$PWD/cmake/port-$arch.cmake" -DPV_PORT_ROOT="$root" >/dev/null
  cmake --build "$build" -j2
  ctest --test-dir "$build" --output-on-failure --timeout 300
done
