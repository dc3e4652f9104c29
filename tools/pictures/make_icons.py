#!/usr/bin/python3
# Draws the desktop icons from the game's own block tiles and hand cursor.
"""Usage: make_icons.py GRAPHICS_DIR OUT_DIR
       make_icons.py --ico ICO_FILE GRAPHICS_DIR
       make_icons.py --web PAGE_DIR GRAPHICS_DIR
       make_icons.py --window INC_FILE GRAPHICS_DIR

Writes OUT_DIR/<n>x<n>/apps/pentavale.png for n in 16, 32, 48, 64, 128, 256,
or with --ico one Windows icon file holding all those sizes, or with --web
the browser page's icons: favicon.png (32), apple-touch-icon.png (180, on
black), icon-192.png, icon-512.png and icon-maskable-512.png (on black, the
drawing inside the middle circle that a launcher's mask keeps), or with
--window the 64x64 icon's RGBA bytes as a C initializer list, which the
program gives its window.
Each size is a small drawing made at 1, 2 or 4 times its own pixel size and
scaled by that whole factor, nearest neighbour, so every pixel stays crisp.
"""
import os
import sys

from PIL import Image

TILE = 12  # a board cell, as the game draws it
KEY = (255, 0, 255)

# The three blocks of the first room (P red, L orange, T yellow: graphics/block1..3)
# fill a 4x4 area but for one cell, where the hand points.
AREA = ["T.LL",
        "TTTL",
        "TPPL",
        "PPPL"]
BLOCK_TILES = {"P": "block1", "L": "block2", "T": "block3"}

# Drawing size -> the icon sizes made from it, by whole factors.
SIZES = {16: [16], 32: [32], 48: [48], 64: [64, 128, 256]}


def picture(folder, name):
    """A game picture as RGBA, its magenta key made transparent."""
    img = Image.open(os.path.join(folder, name + ".png")).convert("RGBA")
    img.putdata([(0, 0, 0, 0) if p[:3] == KEY else p for p in img.getdata()])
    return img


def draw(folder, size):
    """The icon drawn at its own pixel size."""
    canvas = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    tile = {letter: picture(folder, name) for letter, name in BLOCK_TILES.items()}
    if size == 16:  # one cell of the P block
        canvas.alpha_composite(tile["P"], (2, 2))
    elif size == 32:  # the P block's square head
        for x in range(2):
            for y in range(2):
                canvas.alpha_composite(tile["P"], (4 + TILE * x, 4 + TILE * y))
    else:  # the whole area and the hand pointing into the free cell
        margin = (size - 4 * TILE) // 2
        for y, row in enumerate(AREA):
            for x, letter in enumerate(row):
                if letter != ".":
                    canvas.alpha_composite(tile[letter], (margin + TILE * x, margin + TILE * y))
        hand = picture(folder, "hand")
        free_x = AREA[0].index(".")
        canvas.alpha_composite(hand, (margin + TILE * free_x + 2, margin + 2))
    return canvas


def icons_by_size(graphics):
    """Every icon size, each scaled from its drawing by a whole factor."""
    return {size: draw(graphics, native).resize((size, size), Image.NEAREST)
            for native, sizes in SIZES.items() for size in sizes}


def on_black(icon, size):
    """The icon centred on an opaque black square of `size` pixels."""
    square = Image.new("RGBA", (size, size), (0, 0, 0, 255))
    square.alpha_composite(icon, ((size - icon.width) // 2, (size - icon.height) // 2))
    return square


def web_icons(graphics):
    """The page's icons by file name."""
    big = draw(graphics, 64)
    scaled = lambda factor: big.resize((64 * factor, 64 * factor), Image.NEAREST)
    return {
        "favicon.png": draw(graphics, 32),
        "apple-touch-icon.png": on_black(scaled(2), 180),
        "icon-192.png": scaled(3),
        "icon-512.png": scaled(8),
        # 4x: the drawing's corners stay inside the maskable safe circle (80%).
        "icon-maskable-512.png": on_black(scaled(4), 512),
    }


def main(argv):
    ico = len(argv) == 4 and argv[1] == "--ico"
    web = len(argv) == 4 and argv[1] == "--web"
    window = len(argv) == 4 and argv[1] == "--window"
    if len(argv) != 3 and not ico and not web and not window:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        if web:
            os.makedirs(argv[2], exist_ok=True)
            for name, icon in web_icons(argv[3]).items():
                icon.save(os.path.join(argv[2], name), optimize=True)
            return 0
        if window:
            pixels = icons_by_size(argv[3])[64].tobytes()
            with open(argv[2], "w", encoding="ascii") as out:
                out.write("// The window's icon: 64x64 RGBA, drawn by make_icons.py.\n")
                for row in range(0, len(pixels), 64 * 4):
                    out.write(",".join(str(b) for b in pixels[row:row + 64 * 4]) + ",\n")
            return 0
        if ico:
            icons = icons_by_size(argv[3])
            os.makedirs(os.path.dirname(os.path.abspath(argv[2])), exist_ok=True)
            largest = max(icons)
            icons[largest].save(argv[2], format="ICO", sizes=[(n, n) for n in sorted(icons)],
                                append_images=[icons[n] for n in sorted(icons) if n != largest])
            return 0
        for size, icon in icons_by_size(argv[1]).items():
            folder = os.path.join(argv[2], f"{size}x{size}", "apps")
            os.makedirs(folder, exist_ok=True)
            icon.save(os.path.join(folder, "pentavale.png"))
    except (OSError, ValueError) as err:
        print(f"make_icons: {err}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
