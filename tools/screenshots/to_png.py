#!/usr/bin/python3
# Turns saved frames into small PNGs: scaled up by whole pixels, paletted when they fit.
"""Usage: to_png.py SCALE OUT_DIR PICTURE...

Writes OUT_DIR/<name>.png for every PICTURE (any format PIL reads), scaled by
SCALE with nearest-neighbour pixels. A picture of 256 colours or fewer is
stored with an exact palette; the same input always gives the same bytes.
"""
import os
import sys

import numpy
from PIL import Image


def paletted(img):
    """The RGB picture with an exact palette, sorted by colour; itself if it has too many colours."""
    if img.getcolors(256) is None:
        return img
    pixels = numpy.asarray(img, dtype=numpy.uint32)
    keys = (pixels[..., 0] << 16) | (pixels[..., 1] << 8) | pixels[..., 2]
    colours, index = numpy.unique(keys, return_inverse=True)
    out = Image.fromarray(index.reshape(keys.shape).astype(numpy.uint8), "P")
    palette = []
    for key in colours.tolist():
        palette += [key >> 16, (key >> 8) & 255, key & 255]
    out.putpalette(palette)
    return out


def convert(path, out_dir, scale):
    img = Image.open(path).convert("RGB")
    if scale != 1:
        img = img.resize((img.width * scale, img.height * scale), Image.NEAREST)
    name = os.path.splitext(os.path.basename(path))[0] + ".png"
    paletted(img).save(os.path.join(out_dir, name), optimize=True)


def main(argv):
    if len(argv) < 4 or not argv[1].isdigit() or int(argv[1]) < 1:
        print(__doc__, file=sys.stderr)
        return 2
    scale, out_dir = int(argv[1]), argv[2]
    status = 0
    for path in argv[3:]:
        try:
            convert(path, out_dir, scale)
        except OSError as err:
            print(f"to_png: {path}: {err}", file=sys.stderr)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
