#!/usr/bin/env bash
# A release check run by hand, as root and with network access: apt installs
# the package into a fresh Debian 12 (debootstrap minbase), and the game,
# started there as its menu entry does on a 1280x1024 Xvfb, opens its
# 960x720 window (its class the entry's StartupWMClass), takes F11, and reads
# a virtual gamepad on the title menu.
# Needs debootstrap and gcc besides the test packages.
#   tests/install/clean_root_check.sh PACKAGE.deb [ROOT [OUT_DIR]]
# ROOT is made when it holds no system yet; screenshots and the game's
# output go to OUT_DIR (default ROOT-shots).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=$(realpath "$1")
root=$(realpath -m "${2:-$(mktemp -d /tmp/pentavale-root-XXXXXX)}")
out=${3:-$root-shots}
[ "$(id -u)" -eq 0 ] || { echo "run as root (debootstrap, chroot)" >&2; exit 1; }

source "$here/fresh_root.sh"
fresh_root "$root"

mounted=()
cleanup() { for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}"; done; }
trap cleanup EXIT
bind() {  # bind SOURCE TARGET, or mount proc when SOURCE is "proc"
  mkdir -p "$2"
  if [ "$1" = proc ]; then mount -t proc proc "$2"; else mount --bind "$1" "$2"; fi
  mounted+=("$2")
}
bind proc "$root/proc"
bind /dev "$root/dev"
mkdir -p /tmp/.X11-unix
bind /tmp/.X11-unix "$root/tmp/.X11-unix"

cp "$deb" "$root/tmp/"
# apt's download sandbox user cannot open the bound /dev in every container;
# in a throwaway root apt may as well fetch as root.
apt_get=(apt-get -o APT::Sandbox::User=root)
chroot "$root" "${apt_get[@]}" update -q >/dev/null
echo "== apt install ./$(basename "$deb") in a fresh Debian 12"
mkdir -p "$out"
chroot "$root" env DEBIAN_FRONTEND=noninteractive "${apt_get[@]}" install -y -q "/tmp/$(basename "$deb")" \
  >"$out/apt.log" 2>&1 || { cat "$out/apt.log" >&2; exit 1; }
sed -n -e '/^The following NEW/,/ upgraded, /p' -e '/^Need to get\|^After this/p' "$out/apt.log"
chroot "$root" dpkg-query -W -f='${Package} ${Version} ${Status}\n' \
  libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0
sdl12=$(chroot "$root" dpkg-query -W -f='${Package} ${Status}\n' 'libsdl1.2*' 2>/dev/null | grep 'ok installed' || true)
if [ -n "$sdl12" ]; then
  echo "FAIL: SDL 1.2, which the game does not use, was installed: $sdl12" >&2
  exit 1
fi
echo "ok: SDL2 and its image, mixer and font libraries, no SDL 1.2"
chroot "$root" id player >/dev/null 2>&1 || chroot "$root" useradd -m player
gcc -O2 -shared -fPIC -o "$root/tmp/pad_preload.so" "$here/pad_preload.c" -ldl -lpthread

echo "== the game as the menu starts it"
/usr/bin/python3 "$here/clean_root_window.py" "$root" "$out"
echo "screenshots and the game's output: $out"
