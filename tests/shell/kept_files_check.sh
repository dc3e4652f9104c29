#!/usr/bin/env bash
# The kept files on a hostile machine, with the real game: a 2 GB sparse
# progress.dat under an address-space limit, one that grows while it is
# read, a link to a system file that never ends, `ulimit -f 0` at the
# shutdown save, a game folder that cannot be written, and a tool whose
# output cannot be written.
#   kept_files_check.sh GAME_DIR PV_ROOM
set -euo pipefail
game=$(cd "$1" && pwd) room_tool=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../install/run_headless.sh"
work=$(mktemp -d)
chmod 755 "$work"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT

# A game folder of its own: the executable copied, the data linked.
fresh() {
  rm -rf "$work/game"
  mkdir "$work/game"
  cp "$game/pentavale" "$work/game/"
  for part in font.ttf graphics levels music sounds; do ln -s "$game/$part" "$work/game/$part"; done
  cd "$work/game"
  out=$work/run
}
said() { grep -qF -- "$1" "$out.stderr" || fail "standard error does not say: $1"; }

# A sanitized build reserves terabytes of address space: there the peak of
# memory the game used is measured instead of limited.
sanitized=false
if ldd "$game/pentavale" | grep -q libasan; then sanitized=true; fi
peak_kb=0
# Its output goes through pipes, which a file size limit does not stop.
run_measured() {
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$@" ./pentavale > >(cat >"$out.stdout") 2> >(cat >"$out.stderr") &
  local pid=$! waited=0
  until ls -l "/proc/$pid/fd" 2>/dev/null | grep -q 'font\.ttf$'; do
    if ! kill -0 "$pid" 2>/dev/null || [ $waited -ge 1200 ]; then break; fi
    sleep 0.1
    waited=$((waited + 1))
  done
  sleep 0.5
  peak_kb=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
  kill -TERM "$pid" 2>/dev/null || true
  status=0
  wait "$pid" || status=$?
  sleep 0.3  # the pipes' last lines
}
# Under a 1.5 GB address-space limit where the build allows one.
limit=()
$sanitized || limit=(prlimit --as=1500000000)

echo "== a 2 GB sparse progress.dat"
fresh
truncate -s 2G progress.dat
run_measured "${limit[@]}"
[ "$status" -eq 0 ] || fail "the game ended with status $status"
said "pentavale: $work/game/progress.dat: longer than 1 MB, far more than the game ever writes; starting with no progress, and the file is set aside at the next save"
[ "$(stat -c %s progress.dat)" -eq $((2 << 30)) ] || fail "the 2 GB file was changed"
[ "$peak_kb" -lt 400000 ] || fail "the game used ${peak_kb} kB at its peak"
echo "peak memory: $peak_kb kB"

echo "== a progress.dat that grows while it is read"
fresh
: >progress.dat
(yes 'Furthest=1' | head -c 64000000 >>progress.dat) &
writer=$!
run_measured "${limit[@]}"
wait "$writer" || true
[ "$status" -eq 0 ] || fail "the game ended with status $status"
[ "$peak_kb" -lt 400000 ] || fail "the game used ${peak_kb} kB at its peak"

echo "== a progress.dat that is a link to a system file without end"
fresh
ln -s /proc/self/pagemap progress.dat
run_measured "${limit[@]}"
[ "$status" -eq 0 ] || fail "the game ended with status $status"
[ "$peak_kb" -lt 400000 ] || fail "the game used ${peak_kb} kB at its peak"

echo "== the shutdown save under ulimit -f 0, with a dead save's temporary"
fresh
echo "x" >settings.dat.Ab12Cd
touch -d '2 minutes ago' settings.dat.Ab12Cd
run_measured prlimit --fsize=0
[ "$status" -eq 0 ] || fail "the game ended with status $status (153: killed by SIGXFSZ)"
said "pentavale: cannot write $work/game/settings.dat: File too large"
if ls settings.dat* 2>/dev/null | grep -q .; then fail "left behind: $(ls settings.dat*)"; fi

echo "== a game folder that cannot be written, holding progress"
fresh
printf 'Pentavale progress\nFurthest=7\nBest3=00:00:42\nEnd\n' >progress.dat
mkdir "$work/home"
chown 65534:65534 "$work/home"
chmod 555 "$work/game"
if setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null; then
  run_measured env -u XDG_CONFIG_HOME HOME="$work/home" setpriv --reuid=65534 --regid=65534 --clear-groups
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
  said "pentavale: $work/game/progress.dat cannot be written; its progress is carried to $work/home/.config/pentavale/progress.dat"
  grep -qx 'Furthest=7' "$work/home/.config/pentavale/progress.dat" || fail "the progress was not carried"
  grep -qx 'Best3=00:00:42' "$work/home/.config/pentavale/progress.dat" || fail "the best time was not carried"
else
  echo "skipped: no ordinary user to run as"
fi
chmod 755 "$work/game"

echo "== pv_room with its output on /dev/full"
status=0
"$room_tool" KEMATO >/dev/full 2>"$work/room.stderr" || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: pv_room exited $status" >&2; exit 1; }
grep -qF "pv_room: cannot write the output: No space left on device" "$work/room.stderr" ||
  { echo "FAIL: pv_room said: $(cat "$work/room.stderr")" >&2; exit 1; }
echo "all kept-file checks passed"
