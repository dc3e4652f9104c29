#!/usr/bin/env bash
# Installs the Debian packages one or more purposes need, only those that are
# missing.
#
#   scripts/install-deps.sh [PURPOSE ...]      (default: play)
#   scripts/install-deps.sh --list PURPOSE ... prints the packages, installs nothing
#
# play     build and play the game: compiler, CMake, SDL2 and X11 headers,
#          the tools that make the pictures, font, sounds, music and the
#          language catalogs (gettext; the Japanese, Chinese and Korean
#          glyphs come from xfonts-efont-unicode)
# test     the test programs, the real-window checks under Xvfb, the Wayland
#          check under a headless weston, the browsers the browser tests drive
#          (chromium, Firefox ESR, WebKitGTK through its WebDriver) and mandoc
#          for the manual page's lint
# fuzz     the fuzz targets: clang with libFuzzer and the sanitizer runtimes
# package  building the Debian source and binary packages (debhelper) and
#          checking their files: desktop entry, AppStream data, manual page
# web      the browser build (Emscripten, Debian's source packages)
# port     the handheld builds: cross compilers for aarch64 and armhf, the
#          Debian 11 roots' unpacking, qemu-user to run what they build, zip and
#          unzip for the ports collection's zip
# windows  the Windows build (mingw-w64, Debian's source packages, GoogleTest's
#          sources), zip, wine to run it, an X server and tools for its
#          window check, a font for the libraries' check
# reproducible  diffoscope, which says how two builds of an artefact differ
# clean-root    the release checks in a fresh Debian 12 root, by hand:
#          debootstrap, gcc (tests/install/clean_root_*.sh)
# bench    the benchmarks' instruction counts: valgrind (callgrind) and, for
#          the handhelds' counts, qemu-user; the page's paced server, python3-brotli
set -euo pipefail

declare -A lists=(
  [play]="g++ cmake make pkg-config
          libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libx11-dev
          python3-pil python3-fonttools python3-numpy
          sox vorbis-tools fluidsynth fluid-soundfont-gm abcmidi gettext xfonts-efont-unicode"
  [test]="googletest libgtest-dev xvfb xdotool openbox x11-utils x11-apps weston chromium
          firefox-esr webkit2gtk-driver mandoc"
  [fuzz]="clang libclang-rt-14-dev"
  [package]="dpkg-dev debhelper file desktop-file-utils appstream appstream-util mandoc lintian"
  [web]="emscripten dpkg-dev"
  [bench]="valgrind qemu-user-static python3-brotli"
  [reproducible]="diffoscope-minimal"
  [clean-root]="debootstrap gcc"
  [port]="g++-aarch64-linux-gnu g++-arm-linux-gnueabihf dpkg-dev qemu-user-static zip unzip"
  [windows]="gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
             mingw-w64-x86-64-dev cmake make dpkg-dev googletest zip wine wine64 fonts-dejavu-core
             xvfb xdotool x11-utils x11-apps"
)

list_only=false
if [ "${1:-}" = "--list" ]; then list_only=true; shift; fi
purposes=("$@")
[ ${#purposes[@]} -eq 0 ] && purposes=(play)

packages=()
for purpose in "${purposes[@]}"; do
  [ -n "${lists[$purpose]+set}" ] || { echo "install-deps: unknown purpose '$purpose' (${!lists[*]})" >&2; exit 2; }
  # shellcheck disable=SC2206
  packages+=(${lists[$purpose]})
  # The browser tests' DevTools client comes from npm (a node from elsewhere
  # may bring its own npm).
  if [ "$purpose" = test ] && ! command -v npm >/dev/null 2>&1; then packages+=(nodejs npm); fi
done
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | awk '!seen[$0]++')

if $list_only; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing (${purposes[*]}): ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  apt_get=(sudo apt-get)
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
  apt_get=(sudo apt-get)
else
  echo "These Debian packages are missing and installing them needs root rights:" >&2
  echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${apt_get[@]}" update -q
"${apt_get[@]}" install -y -q --no-install-recommends "${missing[@]}"
