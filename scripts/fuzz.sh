#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each one for a
# bounded time, starting from its seed corpus in fuzz/corpus/.
#   scripts/fuzz.sh [seconds per target, default 30] [target ...]
# Inputs found on the way are kept in build-fuzz/corpus/; a crash leaves its
# input in build-fuzz/ and ends the script with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(level_board settings progress kept_room text room_files play_hints)

source scripts/lib.sh
install_deps play fuzz
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j2 --target "${targets[@]/%/_fuzz}"

# The targets work in scratch folders of their own: paths given are absolute.
root=$PWD
for target in "${targets[@]}"; do
  found=$root/build-fuzz/corpus/$target
  mkdir -p "$found"
  echo "== fuzzing $target for ${seconds} s"
  # Standard output and error of the game code are closed; libFuzzer and the
  # sanitizers still report, into the log.
  log=build-fuzz/$target.log
  status=0
  build-fuzz/${target}_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$root/build-fuzz/$target-" \
    "$found" "$root/fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^(stat::(number_of_executed_units|peak_rss_mb|new_units_added)|#[0-9]+[[:space:]]+(INITED|DONE))' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log" >&2
    die "fuzz target $target failed; its log is $log"
  fi
done
