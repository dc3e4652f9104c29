#!/usr/bin/python3
"""Counts instructions per frame of every screen with callgrind: the game's
own work of a frame (events, rules, drawing) against the flip, and apart
from both the frame work that lists a room's ways (timed by the clock).

usage: /usr/bin/python3 bench/screens/run.py BUILD_DIR [FRAMES [SCREEN ...]]
BUILD_DIR is a Release build tree (bench/screens/screens_bench and game/ inside it).
"""
import os
import re
import subprocess
import sys
import tempfile

SCREENS = ["intro", "title", "story", "options", "password", "roomselect", "credits", "play",
           "stageclear", "walk", "walk36", "firstwalk"]
# Inclusive costs read from callgrind_annotate, by the start of the symbol.
SYMBOLS = {"loop": "runFrames(", "flip": "platformFlip(", "poll": "platformPollEvent(",
           "sdlflip": "SDL_Flip", "listing": "(anonymous namespace)::listSome("}


def inclusive_costs(out_file):
    text = subprocess.run(
        ["callgrind_annotate", "--inclusive=yes", "--threshold=100", out_file],
        check=True, capture_output=True, text=True).stdout
    costs = {}
    for line in text.splitlines():
        m = re.match(r"\s*([\d,]+)\s+(?:\([\s\d.]+%\)\s+)?(?:\S*?:)?(\S.*)$", line)
        if not m:
            continue
        for key, symbol in SYMBOLS.items():
            if key not in costs and m.group(2).startswith(symbol):
                costs[key] = int(m.group(1).replace(",", ""))
    return costs


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    frames = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    bench = os.path.join(build, "bench", "screens", "screens_bench")
    game = os.path.join(build, "game")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    print(f"instructions per frame (millions), {frames} frames each\n")
    print(f"{'screen':<12} {'own':>7} {'flip':>7} {'SDL_Flip':>9} {'listing':>8}")
    for name in sys.argv[3:] or SCREENS:
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "callgrind.out")
            subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, bench, name,
                            str(frames)], cwd=game, env=env, check=True, capture_output=True)
            costs = inclusive_costs(out)
        per = {k: v / frames / 1e6 for k, v in costs.items()}
        own = per.get("loop", 0) - per.get("flip", 0) - per.get("poll", 0) - per.get("listing", 0)
        print(f"{name:<12} {own:>7.3f} {per.get('flip', 0):>7.3f} {per.get('sdlflip', 0):>9.3f} "
              f"{per.get('listing', 0):>8.3f}")


if __name__ == "__main__":
    main()
