#!/usr/bin/python3
# Lays every picture of a graphics folder on one labelled sheet, scaled up, to judge them together.
"""Usage: contact_sheet.py GRAPHICS_DIR OUT_PNG [SCALE]

Colour-keyed magenta shows as a grey checker so the shapes read as in the game.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

SHEET_WIDTH = 660  # in picture pixels, before scaling
LABEL = 10


def show_key(img):
    """RGB copy with magenta replaced by a checker."""
    rgb = img.convert("RGB")
    px = rgb.load()
    for y in range(rgb.height):
        for x in range(rgb.width):
            if px[x, y] == (255, 0, 255):
                px[x, y] = (96, 96, 104) if (x // 4 + y // 4) % 2 else (128, 128, 136)
    return rgb


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    folder, out = argv[1], argv[2]
    scale = int(argv[3]) if len(argv) > 3 else 3
    try:
        names = sorted(f for f in os.listdir(folder) if f.endswith(".png"))
    except OSError as err:
        print(f"contact_sheet: {err}", file=sys.stderr)
        return 1
    if not names:
        print(f"contact_sheet: no pictures in {folder}", file=sys.stderr)
        return 1
    # Small pictures first, then the full-screen ones, filled in rows.
    pics = [(n, show_key(Image.open(os.path.join(folder, n)))) for n in names]
    pics.sort(key=lambda p: (p[1].height >= 240, p[1].height, p[0]))
    placed, x, y, row_h = [], 4, 4, 0
    for name, img in pics:
        w = max(img.width, 44)
        if x + w > SHEET_WIDTH:
            x, y, row_h = 4, y + row_h + LABEL + 6, 0
        placed.append((name, img, x, y))
        x += w + 6
        row_h = max(row_h, img.height)
    height = y + row_h + LABEL + 6
    sheet = Image.new("RGB", (SHEET_WIDTH * scale, height * scale), (40, 36, 48))
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.load_default()
    for name, img, px, py in placed:
        sheet.paste(img.resize((img.width * scale, img.height * scale), Image.NEAREST), (px * scale, py * scale))
        draw.text((px * scale, (py + img.height + 1) * scale), name[:-4], fill=(230, 230, 230), font=font)
    sheet.save(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
