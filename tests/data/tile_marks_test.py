#!/usr/bin/python3
# The block tiles told apart without colour: seen through colour-blindness and in grey.
"""Usage: tile_marks_test.py GRAPHICS_DIR [--report]

Under protanopia, deuteranopia and tritanopia (Machado, Oliveira and Fernandes 2009, full
severity, on linear RGB) and in grey (the luminance), as tools/pictures/colour_vision.py
sees them, every two of the 13 block tiles must differ by more than CIE76 dE 20 in at
least an eighth of their pixels; so must the tiles' middles that the hint paints on the
board (the 6 x 6 pixels inside an inset of 3). The gift pictures must be made of the
tiles themselves, marks and all. --report prints the closest pair of each view.
"""
import os
import sys

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "pictures"))
from colour_vision import VIEWS, seen  # noqa: E402

BLOCKS = 13
CLEAR = 20.0          # dE76 above which two pixels differ clearly
SHARE = 1 / 8         # of the pixels that must differ clearly
HINT_INSET = 3        # the hint paints a tile's middle, this far from each edge


# Face colours that once looked alike, and their distance as measured when they did: the
# simulation must still see them so, or the check would pass whatever the tiles.
KNOWN = [("protanopia", (0x44, 0x70, 0xe8), (0x9c, 0x5c, 0xe4), 1.7),   # blue, purple
         ("protanopia", (0xf8, 0xd8, 0x38), (0xb8, 0xe4, 0x34), 2.3),   # yellow, lime
         ("protanopia", (0xe8, 0x40, 0x3a), (0xac, 0x6e, 0x3e), 7.4),   # red, brown
         ("deuteranopia", (0xf8, 0xd8, 0x38), (0xb8, 0xe4, 0x34), 5.7)]


def simulation_faults():
    faults = []
    for view, a, b, expected in KNOWN:
        got = float(np.linalg.norm(seen(np.array(a), view) - seen(np.array(b), view)))
        if abs(got - expected) > 0.1:
            faults.append(f"{view}: {a} and {b} differ by dE {got:.1f}, not {expected}")
    return faults


def load(path):
    return np.asarray(Image.open(path).convert("RGB"))


def clear_share(a, b):
    """Share of pixels in which two L*a*b* pictures differ clearly."""
    return float(np.mean(np.linalg.norm(a - b, axis=-1) > CLEAR))


def worst_pairs(tiles):
    """Per view and per part (whole tile, hint middle): (share, block a, block b) of the closest pair."""
    out = {}
    i0, i1 = HINT_INSET, tiles[0].shape[0] - HINT_INSET
    for view in VIEWS:
        labs = [seen(t, view) for t in tiles]
        for part, cut in (("tile", np.s_[:, :]), ("hint", np.s_[i0:i1, i0:i1])):
            worst = (2.0, 0, 0)
            for a in range(len(tiles)):
                for b in range(a + 1, len(tiles)):
                    worst = min(worst, (clear_share(labs[a][cut], labs[b][cut]), a + 1, b + 1))
            out[view, part] = worst
    return out


def gift_faults(folder, tiles):
    """Gift pictures whose cells are not copies of one block tile (their marks lost)."""
    faults = []
    for name in sorted(os.listdir(folder)):
        if not (name.startswith("stageblock") and name.endswith(".png")):
            continue
        pic = np.asarray(Image.open(os.path.join(folder, name)).convert("RGB"))
        size = tiles[0].shape[0]
        cells = [pic[y:y + size, x:x + size] for y in range(1, pic.shape[0] - size, size)
                 for x in range(1, pic.shape[1] - size, size)]
        filled = [c for c in cells if not (c == (255, 0, 255)).all(axis=-1).any()]
        if not filled or not all(any((c == t).all() for t in tiles) for c in filled):
            faults.append(name)
    return faults


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = argv[1]
    try:
        tiles = [load(os.path.join(folder, f"block{n}.png")) for n in range(1, BLOCKS + 1)]
    except OSError as err:
        print(f"tile_marks_test: {err}", file=sys.stderr)
        return 1
    failed = False
    for fault in simulation_faults():
        failed = True
        print(f"the simulation is off: {fault}", file=sys.stderr)
    for (view, part), (share, a, b) in worst_pairs(tiles).items():
        ok = share >= SHARE
        failed |= not ok
        if "--report" in argv or not ok:
            print(f"{view:13} {part}: block{a} and block{b} differ clearly in {share:.0%} of their pixels"
                  + ("" if ok else f", less than {SHARE:.1%}"), file=sys.stderr)
    for name in gift_faults(folder, tiles):
        failed = True
        print(f"{name}: its cells are not the block tiles", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
