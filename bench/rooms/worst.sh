#!/usr/bin/env bash
# The worst of many made-room codes per difficulty, in instructions: every
# code made natively and ranked by its processor time (4 processes at most),
# then the slowest TOP by the whole making and the TOP with the longest
# single call counted again under callgrind, every work call apart (as
# slices.sh does). Gives, per difficulty, the largest call of each kind and
# the slowest room in all, with its code's number, its place in the native
# ranking and the frames it takes at 7 M instructions a frame (10 ms on a
# 1 GHz armhf handheld, 1.4 of its instructions to one of x86-64).
#   bench/rooms/worst.sh ROOMS_BENCH [CODES] [TOP]   (CODES 20000, TOP 20)
set -euo pipefail
bench=$(realpath "$1")
codes=${2:-20000}
top=${3:-20}
procs=4
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
names=(easy medium hard)
per=$(((codes + procs - 1) / procs))

for d in 0 1 2; do
  start=$(date +%s)
  for p in $(seq 0 $((procs - 1))); do
    first=$((p * per))
    count=$((codes - first < per ? codes - first : per))
    [ "$count" -gt 0 ] && "$bench" --rank "$d" "$first" "$count" >"$out/rank-$d-$p" &
  done
  wait
  # Lines: number, ms in all, ms of the longest call, calls, placements.
  cat "$out"/rank-"$d"-* | sort -k2,2gr >"$out/rank-$d"
  ranked=$(wc -l <"$out/rank-$d")
  echo "${names[$d]}: $ranked codes made natively in $(($(date +%s) - start)) s;" \
    "slowest $(head -1 "$out/rank-$d" | awk '{print $2 " ms (code " $1 ")"}')" >&2
  { head -n "$top" "$out/rank-$d"; sort -k3,3gr "$out/rank-$d" | awk -v top="$top" 'NR <= top'; } | awk '{print $1}' | sort -un >"$out/picked-$d"

  # The picked codes under callgrind, shared out among the processes.
  start=$(date +%s)
  mapfile -t picked <"$out/picked-$d"
  for p in $(seq 0 $((procs - 1))); do
    mine=()
    for ((i = p; i < ${#picked[@]}; i += procs)); do mine+=("${picked[$i]}"); done
    [ ${#mine[@]} -gt 0 ] && valgrind --tool=callgrind --callgrind-out-file="$out/cg-$d-$p" --dump-line=no \
      --compress-strings=no "$bench" --instructions-of "$d" "${mine[@]}" >/dev/null 2>"$out/log-$d-$p" &
  done
  wait
  echo "${names[$d]}: ${#picked[@]} codes counted under callgrind in $(($(date +%s) - start)) s" >&2
done

# Each dump names its call ("slice D NUMBER KIND") and totals it in "summary:".
for f in "$out"/cg-*.*; do
  what=$(grep -a -m1 '^desc: Trigger: Client Request: ' "$f" | sed 's/^desc: Trigger: Client Request: //')
  total=$(grep -a -m1 '^summary: ' "$f" | sed 's/^summary: //')
  [ -n "$what" ] && echo "$what $total"
done >"$out/calls"
for d in 0 1 2; do awk -v d="$d" '{ print d, NR, $0 }' "$out/rank-$d"; done >"$out/ranks"

awk -v codes="$codes" '
  BEGIN { name[0] = "easy"; name[1] = "medium"; name[2] = "hard" }
  FNR == NR { place[$1 " " $3] = $2; ms[$1 " " $3] = $4; next }
  { k = $2 " " $4; n[k]++; if ($5 > most[k]) { most[k] = $5; code[k] = $3 }; room[$2 " " $3] += $5 }
  END {
    for (r in room) { split(r, p, " "); if (room[r] > whole[p[1]]) { whole[p[1]] = room[r]; wholeCode[p[1]] = p[2] } }
    print "difficulty kind    largest_Ir   code   native_place"
    for (d = 0; d < 3; d++)
      for (kind = 0; kind < 2; kind++) {
        k = d " " (kind ? "search" : "setup")
        if (k in n) printf "%-10s %-7s %-12.0f %-6d %d of %d\n", name[d], kind ? "search" : "setup", most[k], code[k], place[d " " code[k]], codes
      }
    print "difficulty slowest_room_Ir code   native_ms native_place frames_at_7M"
    for (d = 0; d < 3; d++)
      if (d in whole) printf "%-10s %-15.0f %-6d %-9.2f %-12s %d\n", name[d], whole[d], wholeCode[d], ms[d " " wholeCode[d]],
        place[d " " wholeCode[d]] " of " codes, int((whole[d] + 6999999) / 7000000)
  }' "$out/ranks" "$out/calls"
