#!/usr/bin/python3
# The block tiles told apart without colour: seen through colour-blindness and in grey.
"""Usage: tile_marks_test.py GRAPHICS_DIR [--report]

Under protanopia, deuteranopia and tritanopia (Machado, Oliveira and Fernandes 2009, full
severity, on linear RGB) and in grey (the luminance), every two of the 13 block tiles must
differ by more than CIE76 dE 20 in at least an eighth of their pixels; so must the tiles'
middles that the hint paints on the board (the 6 x 6 pixels inside an inset of 3). The
gift pictures must be made of the tiles themselves, marks and all. --report prints the
closest pair of each view.
"""
import os
import sys

import numpy as np
from PIL import Image

VIEWS = {
    "protanopia": [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216],
                   [-0.003882, -0.048116, 1.051998]],
    "deuteranopia": [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413],
                     [-0.011820, 0.042940, 0.968881]],
    "tritanopia": [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602],
                   [0.004733, 0.691367, 0.303900]],
    "grey": [[0.2126, 0.7152, 0.0722]] * 3,
}
BLOCKS = 13
CLEAR = 20.0          # dE76 above which two pixels differ clearly
SHARE = 1 / 8         # of the pixels that must differ clearly
HINT_INSET = 3        # the hint paints a tile's middle, this far from each edge


def linear(srgb):
    c = srgb / 255.0
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def lab(lin):
    """CIE L*a*b* (D65) of linear sRGB."""
    xyz = lin @ np.array([[0.4124, 0.3576, 0.1805], [0.2126, 0.7152, 0.0722],
                          [0.0193, 0.1192, 0.9505]]).T
    xyz = xyz / np.array([0.95047, 1.0, 1.08883])
    e = 6 / 29
    f = np.where(xyz > e ** 3, np.cbrt(xyz), xyz / (3 * e * e) + 4 / 29)
    return np.stack([116 * f[..., 1] - 16, 500 * (f[..., 0] - f[..., 1]),
                     200 * (f[..., 1] - f[..., 2])], axis=-1)


def seen(rgb, view):
    """The picture's L*a*b* as seen in a view (simulated in linear light, then clipped)."""
    return lab(np.clip(linear(rgb.astype(float)) @ np.array(VIEWS[view]).T, 0.0, 1.0))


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
