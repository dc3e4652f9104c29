#!/usr/bin/env bash
# Installs the Debian packages the game, its data tools and its tests need,
# only those that are missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libsdl1.2-compat-dev libsdl-image1.2-dev libsdl-mixer1.2-dev libsdl-ttf2.0-dev
  googletest libgtest-dev
  python3-pil python3-fonttools python3-numpy
  sox vorbis-tools fluidsynth fluid-soundfont-gm abcmidi
  # the Debian package: building it, and checking its files
  dpkg-dev file desktop-file-utils appstream lintian
  # the key press check in a real (virtual) X window
  xvfb xdotool
  # the browser build (emcc, apt-get source) and the browser its tests drive
  emscripten chromium
  # fuzz targets: clang with libFuzzer and the sanitizer runtimes
  clang libclang-rt-14-dev
  # full screen without a window manager, and its check on a real X server
  libx11-dev openbox x11-utils x11-apps
)
# npm for the browser tests' DevTools client (a node from elsewhere may bring its own)
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  apt_get=(sudo apt-get)
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
  apt_get=(sudo apt-get)
else
  echo "These Debian packages are missing and installing them needs root rights:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${apt_get[@]}" update -q
"${apt_get[@]}" install -y -q --no-install-recommends "${missing[@]}"
