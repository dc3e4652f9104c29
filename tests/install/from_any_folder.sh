#!/usr/bin/env bash
# The game started from another folder, from a copied game folder and from an
# installed tree moved elsewhere: it finds its data and keeps its settings in
# the right place.
# Usage: from_any_folder.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(dirname "$0")
unset XDG_CONFIG_HOME
source "$here/run_headless.sh"
scratch=$(mktemp -d /tmp/pentavale-install-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/elsewhere"
# SDL2 and the audio and font stacks keep some allocations until exit; the
# game's own leaks are still reported (the test programs keep the same list).
printf 'leak:%s\n' libSDL2-2.0.so libSDL-1.2.so libdbus-1.so libfontconfig.so libasound.so libpulse \
  >"$scratch/leaks.supp"
export LSAN_OPTIONS=suppressions=$scratch/leaks.supp:print_suppressions=0
cd "$scratch/elsewhere"
settings='SoundOn=1
MusicOn=1
Volume=128'

# A copy of the game folder: the program and links to its data.
mkdir "$scratch/game"
cp "$build/game/pentavale" "$scratch/game/"
while read -r part; do ln -s "$build/game/$part" "$scratch/game/$part"; done <"$build/data-layout.txt"
out=$scratch/copy
HOME=$scratch/home-copy run_headless "$scratch/game/pentavale" "$out"
[ $status -eq 0 ] || fail "the copied game ended with $status"
[ ! -s "$out.stderr" ] || fail "the copied game said something on standard error"
[ "$(cat "$scratch/game/settings.dat" 2>/dev/null)" = "$settings" ] || fail "no settings.dat beside the copied game"
[ -z "$(ls -A "$scratch/elsewhere")" ] || fail "the game wrote into the folder it was started from"
[ ! -e "$scratch/home-copy" ] || fail "the copied game wrote into the player's folder"

# An installed tree under another prefix, moved after installing.
DESTDIR=$scratch/dest cmake --install "$build" --prefix /opt/pentavale >/dev/null
mv "$scratch/dest/opt/pentavale" "$scratch/moved"
data=$scratch/moved/share/games/pentavale
[ -x "$scratch/moved/games/pentavale" ] || fail "no program in games/"
[ -f "$data/font.ttf" ] && [ -f "$data/levels/level36.lev" ] || fail "no data in share/games/pentavale/"
[ -z "$(find "$data" \( -type f ! -perm 0644 \) -o \( -type d ! -perm 0755 \))" ] ||
  fail "the data is not read-only for the players"
before=$(find "$data" -printf '%p %s %T@\n' | sort)
out=$scratch/installed
HOME=$scratch/home run_headless "$scratch/moved/games/pentavale" "$out"
[ $status -eq 0 ] || fail "the installed game ended with $status"
[ ! -s "$out.stderr" ] || fail "the installed game said something on standard error"
[ "$(cat "$scratch/home/.config/pentavale/settings.dat" 2>/dev/null)" = "$settings" ] ||
  fail "no settings.dat in the player's folder"
[ "$(find "$data" -printf '%p %s %T@\n' | sort)" = "$before" ] || fail "the game wrote into its data folder"
[ -z "$(ls -A "$scratch/elsewhere")" ] || fail "the game wrote into the folder it was started from"
echo "ok: the game runs from any folder, copied or installed"
