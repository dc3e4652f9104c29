#!/usr/bin/env bash
# Counts, under callgrind, the x86-64 instructions of each room's listing and
# of each answer on its hard boards: one line a room with the listing (its
# set-up included; the slices it takes of 20000 placements and the largest), the worst R (the ways left) and the worst L (the
# hint), each with the board it was on, the set-up alone, and the loading of
# its ways from a list made ahead: the file read and checked, its rows
# checked, and the slices that take them (the largest and their sum), and the
# whole (set-up included).
#   bench/hints/instructions.sh HINTS_BENCH [ROOM]   (run in a game folder)
set -euo pipefail
bench=$(realpath "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/cg" --dump-line=no --compress-strings=no \
  "$bench" --instructions ${2:+"$2"} >/dev/null 2>"$out/log" || { cat "$out/log" >&2; exit 1; }
# Each dump file names its part in the trigger line and totals it in "summary:".
for f in "$out"/cg.*; do
  what=$(sed -n 's/^desc: Trigger: Client Request: //p' "$f")
  total=$(sed -n 's/^summary: //p' "$f")
  [ -n "$what" ] && echo "$what $total"
done | awk '
  { board = $3; for (i = 4; i < NF; i++) board = board "_" $i }
  $1 == "listing" { listing[$2] += $NF }
  $1 == "listing" && $3 == "slice" { lslices[$2]++; if ($NF > lmax[$2]) lmax[$2] = $NF }
  $1 == "setup" { setup[$2] = $NF }
  $1 == "read" { readIr[$2] = $NF }
  $1 == "start" { startIr[$2] = $NF }
  $1 == "slice" { slices[$2]++; sliceSum[$2] += $NF; if ($NF > sliceMax[$2]) sliceMax[$2] = $NF }
  $1 == "R" && $NF >= r[$2] { r[$2] = $NF; rBoard[$2] = board }
  $1 == "L" && $NF >= l[$2] { l[$2] = $NF; lBoard[$2] = board }
  END {
    print "room listing_Ir    listing_slices largest_Ir   worst_R_Ir   board     worst_L_Ir   board     setup_Ir     read_Ir      start_Ir     slices largest_slice_Ir slices_Ir    loading_Ir"
    for (n = 1; n <= 99; n++)
      if (n in listing) printf "%-4d %-13.0f %-14d %-12.0f %-12.0f %-9s %-12.0f %-9s %-12.0f %-12.0f %-12.0f %-6d %-16.0f %-12.0f %.0f\n", n, listing[n], lslices[n], lmax[n], r[n], rBoard[n], l[n], lBoard[n], setup[n], readIr[n], startIr[n], slices[n], sliceMax[n], sliceSum[n], setup[n] + readIr[n] + startIr[n] + sliceSum[n]
  }'
