# Sourced by the install checks: runs an installed or copied game headless.

# run_headless EXE OUT: runs EXE from the current folder with SDL's dummy
# drivers, waits until its screen loop runs, ends it with SIGTERM (as a
# desktop session does at logout) and sets $status to its exit code; its
# output goes to OUT.stdout and OUT.stderr.
run_headless() {
  local exe=$1 out=$2
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$exe" >"$out.stdout" 2>"$out.stderr" &
  local pid=$! waited=0
  until grep -q "Start Main Switch" "$out.stdout" 2>/dev/null; do
    if ! kill -0 "$pid" 2>/dev/null || [ $waited -ge 600 ]; then break; fi
    sleep 0.1
    waited=$((waited + 1))
  done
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
