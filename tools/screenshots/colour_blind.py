#!/usr/bin/python3
# Lays a screenshot out four times, as seen with protanopia, deuteranopia, tritanopia and in grey.
"""Usage: colour_blind.py IN_PNG OUT_PNG

The four views, left to right and top to bottom, each the size of IN_PNG and named in
its top left corner; the simulation is tools/pictures/colour_vision.py's.
"""
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures"))
from colour_vision import VIEWS, encoded, simulated  # noqa: E402


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        picture = np.asarray(Image.open(argv[1]).convert("RGB"))
    except OSError as err:
        print(f"colour_blind: {err}", file=sys.stderr)
        return 1
    h, w = picture.shape[:2]
    sheet = Image.new("RGB", (2 * w, 2 * h))
    for i, view in enumerate(VIEWS):
        seen = Image.fromarray(encoded(simulated(picture, view)).round().astype(np.uint8))
        label = ImageDraw.Draw(seen)
        label.rectangle((0, h - 14, 8 + 6 * len(view), h), fill=(0, 0, 0))
        label.text((4, h - 13), view, fill=(255, 255, 255))
        sheet.paste(seen, ((i % 2) * w, (i // 2) * h))
    sheet.save(argv[2], optimize=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
