#!/usr/bin/python3
"""Counts instructions per frame of the puzzle screens with callgrind.

usage: /usr/bin/python3 bench/puzzle/run.py BUILD_DIR [FRAMES]
BUILD_DIR is a Release build tree (puzzle_bench and game/ inside it).
"""
import os
import re
import subprocess
import sys
import tempfile

SCENARIOS = [
    ("held", "play screen, room of 13 blocks, one block held"),
    ("pointing", "play screen, same room, hand shown"),
    ("full", "play screen, every cell a tile, one block held"),
    ("stageclear", "stage clear screen, same room, frame shown"),
]
PARTS = ["benchBackground", "benchHud", "benchBoard", "benchHand", "benchFrame", "benchFlip"]
# Library entry points worth naming inside the parts.
DETAIL = ["TTF_RenderText_Solid", "SDL_UpperBlit"]


def inclusive_costs(out_file):
    text = subprocess.run(
        ["callgrind_annotate", "--inclusive=yes", "--threshold=100", out_file],
        check=True, capture_output=True, text=True).stdout
    costs = {}
    for line in text.splitlines():
        m = re.match(r"\s*([\d,]+)\s+(?:\([\s\d.]+%\)\s+)?\S*?:?(\w+)\s", line + " ")
        if m and m.group(2) in PARTS + DETAIL and m.group(2) not in costs:
            costs[m.group(2)] = int(m.group(1).replace(",", ""))
    return costs


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    frames = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    bench = os.path.join(build, "bench", "puzzle", "puzzle_bench")
    game = os.path.join(build, "game")
    print(f"instructions per frame (millions), {frames} frames each\n")
    header = "scenario      " + " ".join(f"{p[5:]:>10}" for p in PARTS) + "   own draw  TTF render  all blits"
    print(header)
    for name, what in SCENARIOS:
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "callgrind.out")
            subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, bench, name,
                            str(frames)], cwd=game, check=True, capture_output=True)
            costs = inclusive_costs(out)
        per = {k: v / frames / 1e6 for k, v in costs.items()}
        own = sum(per.get(p, 0) for p in PARTS if p != "benchFlip")
        row = f"{name:<13} " + " ".join(f"{per.get(p, 0):>10.3f}" for p in PARTS)
        row += f"   {own:>8.3f}  {per.get('TTF_RenderText_Solid', 0):>10.3f}  {per.get('SDL_UpperBlit', 0):>9.3f}"
        print(row + f"   ({what})")


if __name__ == "__main__":
    main()
