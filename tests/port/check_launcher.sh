#!/usr/bin/env bash
# Runs the port's launcher from pentavale.zip as the ports collection would,
# with a stand-in control folder and the game under qemu-user on SDL's dummy
# drivers; ends the game with SIGTERM once its screens run, as the exit
# hotkey does. Checks the collection's calls, the environment the game got,
# a clean exit, settings.dat and log.txt in the port folder, progress.dat
# read from there, and nothing written to the player's home; then the
# launcher without the collection's control file, and unzipped outside the
# ports folder.
#
#   check_launcher.sh ZIP ARCH ROOT     ARCH: aarch64 or armhf; ROOT: its root
set -euo pipefail
zip=$(realpath "$1") arch=$2 root=$3
case $arch in
  aarch64) qemu="qemu-aarch64-static" ;;
  armhf) qemu="qemu-arm-static" ;;
  *) echo "check_launcher: unknown architecture $arch" >&2; exit 2 ;;
esac
scratch=$(mktemp -d /tmp/pentavale-launcher-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL ($arch): $*" >&2
  for f in "$calls" "$game/log.txt" "$scratch/game.stderr"; do
    [ -f "$f" ] && { echo "--- $f" >&2; tail -n 20 "$f" >&2; }
  done
  exit 1
}

# The card: the zip's contents in ports/, as the collection installs them.
mkdir -p "$scratch/card/ports" "$scratch/home" "$scratch/data/PortMaster"
unzip -q "$zip" -d "$scratch/card/ports"
game=$scratch/card/ports/pentavale
calls=$scratch/calls
[ -x "$scratch/card/ports/Pentavale.sh" ] || fail "the launcher is not executable"

# No binfmt here: the executable gives way to a stand-in that records its
# environment and pid, keeps standard error apart and runs it under qemu.
mv "$game/pentavale.$arch" "$game/.pentavale.$arch.bin"
cat >"$game/pentavale.$arch" <<STANDIN
#!/bin/bash
printf '%s\n' "\$PWD" "\$SDL_GAMECONTROLLERCONFIG" "\$LD_LIBRARY_PATH" >"$scratch/game.env"
echo \$\$ >"$scratch/game.pid"
exec 2>"$scratch/game.stderr"
exec $qemu -L "$root" "$game/.pentavale.$arch.bin" "\$@"
STANDIN
chmod +x "$game/pentavale.$arch"

# What control.txt gives a launcher: the card, the device, the helpers.
cat >"$scratch/data/PortMaster/control.txt" <<CONTROL
directory="${scratch#/}/card"
DEVICE_ARCH="$arch"
CFW_NAME="StandIn"
ESUDO=""
GPTOKEYB="$scratch/data/PortMaster/gptokeyb -1"
get_controls() { sdl_controllerconfig="stand-in pad mapping"; echo get_controls >>"$calls"; }
pm_platform_helper() { echo "pm_platform_helper \$*" >>"$calls"; }
pm_finish() { echo pm_finish >>"$calls"; }
CONTROL
cat >"$scratch/data/PortMaster/gptokeyb" <<GPTOKEYB
#!/bin/sh
echo "gptokeyb \$*" >>"$calls"
GPTOKEYB
chmod +x "$scratch/data/PortMaster/gptokeyb"

# A progress file with a line not understood in the port folder: the game
# names the one it reads, on standard error, and leaves it as it is.
printf 'Pentavale progress\nFurthest=3\nBest1=100:00:00\nEnd\n' >"$game/progress.dat"

# Started from elsewhere, as a front end does.
cd "$scratch"
env -i PATH="$PATH" HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" \
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$scratch/card/ports/Pentavale.sh" >"$scratch/launcher.out" 2>&1 &
launcher=$!
# The game is running its screens once it holds its font open.
for ((waited = 0; waited < 1200; waited++)); do
  pid=$(cat "$scratch/game.pid" 2>/dev/null || true)
  [ -n "$pid" ] && ls -l "/proc/$pid/fd" 2>/dev/null | grep -q 'font\.ttf$' && break
  kill -0 "$launcher" 2>/dev/null || break
  sleep 0.1
done
[ -n "${pid:-}" ] || fail "the launcher never started the game"
sleep 0.5  # a few frames of the first screen
kill -TERM "$pid" 2>/dev/null || fail "the game ended before the exit hotkey"
status=0
timeout 60 tail --pid="$launcher" -f /dev/null || fail "the game did not end within a minute of SIGTERM"
wait "$launcher" || status=$?

[ $status -eq 0 ] || fail "the launcher ended with $status"
[ ! -s "$scratch/launcher.out" ] || fail "the launcher wrote outside log.txt: $(head -3 "$scratch/launcher.out")"
[ "$(cat "$scratch/game.stderr")" = \
  "pentavale: $game/progress.dat: skipped line 3: Best1=100:00:00 is not a time from 00:00:00 to 99:59:59; the rest is read, and the file is set aside at the next save" ] ||
  fail "the game's standard error does not name the port folder's progress.dat alone"
[ "$(cat "$game/progress.dat")" = "$(printf 'Pentavale progress\nFurthest=3\nBest1=100:00:00\nEnd')" ] ||
  fail "the progress.dat read was changed"
grep -qx 'Start Main Switch' "$game/log.txt" || fail "log.txt does not show the screen loop"
# gptokeyb runs in the background: its line may come before or after the helper's.
[ "$(head -1 "$calls")" = get_controls ] && [ "$(tail -1 "$calls")" = pm_finish ] &&
  [ "$(sed '1d;$d' "$calls" | sort)" = "$(printf '%s\n' "gptokeyb -1 pentavale.$arch" \
      "pm_platform_helper $game/pentavale.$arch")" ] ||
  fail "the collection's helpers were not called in order"
[ "$(cat "$scratch/game.env")" = "$(printf '%s\n' "$game" "stand-in pad mapping" "$game/libs.$arch")" ] ||
  fail "the game ran in the wrong folder or environment: $(tr '\n' '|' <"$scratch/game.env")"
[ "$(cat "$game/settings.dat" 2>/dev/null)" = "$(printf 'SoundOn=1\nMusicOn=1\nVolume=128')" ] ||
  fail "no settings.dat in the port folder"
[ -z "$(ls -A "$scratch/home")" ] || fail "something was written to the player's home: $(ls -A "$scratch/home")"
[ "$(ls -A "$scratch")" = "$(printf '%s\n' calls card data game.env game.pid game.stderr home launcher.out)" ] ||
  fail "something was written to the folder the launcher was started from"

# Without the collection's control file, or unzipped outside its ports
# folder, the launcher says why on standard error and in the port folder's
# log.txt, and fails without starting anything.
refused() {  # CASE LAUNCHER_FOLDER XDG_DATA_HOME WANTED_REASON(glob)
  local case=$1 folder=$2 data=$3 want=$4 status=0 said
  rm -f "$folder/pentavale/log.txt" "$calls"
  env -i PATH="$PATH" HOME="$scratch/home" XDG_DATA_HOME="$data" "$folder/Pentavale.sh" \
    >"$scratch/refused.out" 2>"$scratch/refused.err" || status=$?
  said=$(cat "$scratch/refused.err")
  [ $status -ne 0 ] || fail "$case: the launcher ended with status 0"
  # shellcheck disable=SC2053  # the reason is a pattern
  [[ $said == "Pentavale cannot start: "$want ]] || fail "$case: standard error was \"$said\""
  [ "$(cat "$folder/pentavale/log.txt" 2>/dev/null)" = "$said" ] || fail "$case: log.txt does not say why"
  [ ! -s "$scratch/refused.out" ] || fail "$case: the launcher wrote to standard output"
  # get_controls comes before the port's folder is known; nothing may follow it.
  [ ! -e "$calls" ] || [ "$(cat "$calls")" = get_controls ] ||
    fail "$case: the launcher went on to start the game: $(tr '\n' ' ' <"$calls")"
}
mkdir -p "$scratch/no-data" "$scratch/elsewhere" "$scratch/empty-card/ports" "$scratch/other-data/PortMaster"
refused "no control file" "$scratch/card/ports" "$scratch/no-data" \
  "no */PortMaster/control.txt: this launcher needs the PortMaster ports collection installed"
unzip -q "$zip" -d "$scratch/elsewhere"
sed "s|^directory=.*|directory=\"${scratch#/}/empty-card\"|" "$scratch/data/PortMaster/control.txt" \
  >"$scratch/other-data/PortMaster/control.txt"
refused "outside the ports folder" "$scratch/elsewhere" "$scratch/other-data" \
  "no folder $scratch/empty-card/ports/pentavale: Pentavale.sh and its folder pentavale/ belong in the ports folder $scratch/empty-card/ports/"
echo "ok ($arch): the launcher starts the game, the exit hotkey ends it cleanly, its files stay in the port folder;" \
  "without the collection or outside its ports folder it says why and fails"
