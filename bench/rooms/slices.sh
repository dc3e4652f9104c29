#!/usr/bin/env bash
# Counts, under callgrind, the x86-64 instructions of every RoomMaker::work call
# (a set-up step: the layout, the solver's placements or some of its tables;
# or a slice of 20000 placements of the search) for the first CODES codes of
# each difficulty, and gives the largest of each kind with its code's number
# and the calls made; then each difficulty's slowest room in all and the
# frames it takes at 7 M instructions a frame.
#   bench/rooms/slices.sh ROOMS_BENCH [CODES]   (CODES defaults to 100)
set -euo pipefail
bench=$(realpath "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/cg" --dump-line=no --compress-strings=no \
  "$bench" --instructions "${2:-100}" >/dev/null 2>"$out/log" || { cat "$out/log" >&2; exit 1; }
# Each dump names its call in the trigger line and totals it in "summary:".
for f in "$out"/cg.*; do
  what=$(grep -a -m1 '^desc: Trigger: Client Request: ' "$f" | sed 's/^desc: Trigger: Client Request: //')
  total=$(grep -a -m1 '^summary: ' "$f" | sed 's/^summary: //')
  [ -n "$what" ] && echo "$what $total"
done | awk '
  BEGIN { name[0] = "easy"; name[1] = "medium"; name[2] = "hard" }
  { k = $2 " " $4; n[k]++; if ($5 > most[k]) { most[k] = $5; code[k] = $3 }; room[$2 " " $3] += $5 }
  END {
    for (r in room) { split(r, p, " "); if (room[r] > whole[p[1]]) { whole[p[1]] = room[r]; wholeCode[p[1]] = p[2] } }
    print "difficulty kind    calls   largest_Ir   code"
    for (d = 0; d < 3; d++)
      for (kind = 0; kind < 2; kind++) {
        k = d " " (kind ? "search" : "setup")
        if (k in n) printf "%-10s %-7s %-7d %-12.0f %d\n", name[d], kind ? "search" : "setup", n[k], most[k], code[k]
      }
    # At 7 M instructions a frame: 10 ms on the slowest handheld.
    print "difficulty slowest_room_Ir code  frames_at_7M"
    for (d = 0; d < 3; d++)
      if (d in whole) printf "%-10s %-15.0f %-5d %d\n", name[d], whole[d], wholeCode[d], int((whole[d] + 6999999) / 7000000)
  }'
