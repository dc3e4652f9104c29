# Sourced by the install checks: runs an installed or copied game headless.

# run_headless EXE OUT: runs EXE from the current folder with SDL's dummy
# drivers, waits until it has opened its font (start-up is over, the screens
# run), ends it with SIGTERM (as a desktop session does at logout) and sets
# $status to its exit code; its output goes to OUT.stdout and OUT.stderr.
run_headless() {
  local exe=$1 out=$2
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$exe" >"$out.stdout" 2>"$out.stderr" &
  local pid=$! waited=0
  # The log on standard output is only flushed at exit; the open font says more.
  until ls -l "/proc/$pid/fd" 2>/dev/null | grep -q 'font\.ttf$'; do
    if ! kill -0 "$pid" 2>/dev/null || [ $waited -ge 1200 ]; then break; fi
    sleep 0.1
    waited=$((waited + 1))
  done
  sleep 0.5  # a few frames of the first screen
  kill -TERM "$pid" 2>/dev/null || true
  status=0
  wait "$pid" || status=$?
}

# fail MESSAGE: says what is wrong, with the game's output, and stops.
fail() {
  echo "FAIL: $*" >&2
  for f in "$out".stdout "$out".stderr; do
    [ -f "$f" ] && { echo "--- $f" >&2; tail -n 20 "$f" >&2; }
  done
  exit 1
}
