#!/usr/bin/python3
# Every character of every catalog's translations has a glyph with ink in the built font.
"""Usage: catalog_glyphs_test.py FONT.ttf PO_DIR

Spaces need a glyph but no ink. A folder without catalogs passes.
"""
import glob
import os
import sys

from fontTools.ttLib import TTFont

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "font"))
from catalogs import translations  # noqa: E402


def main(font_path, po_dir):
    font = TTFont(font_path)
    cmap, glyf = font.getBestCmap(), font["glyf"]
    catalogs = sorted(glob.glob(os.path.join(po_dir, "*.po")))
    faults = []
    for path in catalogs:
        missing, blank = set(), set()
        for _, strs in translations(path):
            for c in "".join(strs):
                if c in "\n\t\r":
                    continue
                if ord(c) not in cmap:
                    missing.add(c)
                elif not c.isspace() and glyf[cmap[ord(c)]].numberOfContours == 0:
                    blank.add(c)
        name = os.path.basename(path)
        if missing:
            faults.append(f"{name}: no glyph for " + " ".join(f"U+{ord(c):04X} {c}" for c in sorted(missing)))
        if blank:
            faults.append(f"{name}: a glyph without ink for " + " ".join(f"U+{ord(c):04X}" for c in sorted(blank)))
    for fault in faults:
        print(fault)
    print(f"{len(catalogs)} catalogs checked against {os.path.basename(font_path)}"
          + ("" if catalogs else " (none yet)"))
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
