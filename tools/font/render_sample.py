#!/usr/bin/python3
"""Draws a sample sheet of the game font for judging it by eye.

Usage: render_sample.py FONT.ttf OUT.png [SCALE]

Every glyph at 1x in rows of 16, then the game's layouts (room select labels,
the play screen's room line, a story page, the options screen, the credits,
lines in Polish, Turkish, Russian, Czech and Hungarian) on 320x240 panels, all enlarged SCALE times (default 3) without smoothing.
"""

import sys

from PIL import Image, ImageDraw, ImageFont

INK, PAPER = 0, 255
CHARS = ([c for c in range(0x20, 0x100) if c < 0x7F or c >= 0xA0] + list(range(0x100, 0x180))
         + list(range(0x400, 0x460)) + [ord(c) for c in "\u2009\u202f–—‘’‚“”„…•‹›"])
STORY = ("Welcome to the world of\npentavale!\nIn level one we'll start with\n"
         "simple three-block\ncombinations ...")
CREDITS = ("Pentavale: a block-packing puzzle by\nTarvenic. Pictures, music, rooms\n"
           "and this font were made in house.\nCafé crème, naïve façade, Ærø!\n"
           "¿Qué? ¡Sí! «Très bien» 25°C £3 ©")
WORLD = ("Zażółć gęślą jaźń. Łódź, Kraków.\nGüneşli ağaç, çiçek, İstanbul ığ.\n"
         "Съешь же ещё этих мягких\nфранцузских булок, да выпей чаю.\n"
         "ЭЙ, ЖЮРИ: ЩУКА ЪЕЛА ЁРША ФЫЧЬ!\nŽluťoučký kůň, Őrült ő. „Tak“ — …")


def text(draw, font, xy, s, skip):
    x, y = xy
    for i, line in enumerate(s.split("\n")):
        draw.text((x, y + i * skip), line, font=font, fill=INK)


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 1
    font = ImageFont.truetype(sys.argv[1], 25)
    scale = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    ascent, descent = font.getmetrics()
    skip = ascent + descent

    glyphs = Image.new("L", (16 * 12 + 8, (len(CHARS) // 16 + 1) * skip + 8), PAPER)
    draw = ImageDraw.Draw(glyphs)
    draw.fontmode = "1"
    for i, c in enumerate(CHARS):
        draw.text((4 + (i % 16) * 12, 4 + (i // 16) * skip), chr(c), font=font, fill=INK)

    panels = Image.new("L", (640 + 8, 720 + 8), 128)
    layouts = [
        lambda d: [d.text(((i % 3) * 82 + 50, (i // 3) * 14 + 40), f"Room {i + 1}",
                          font=font, fill=INK) for i in range(36)],
        lambda d: (d.text((30, 0), "Room Number: 36", font=font, fill=INK),
                   d.line((175, 0, 175, 20), fill=160),
                   text(d, font, (50, 50), STORY, skip + 5)),
        lambda d: (d.text((135, 20), "OPTIONS", font=font, fill=INK),
                   d.line((135, 33, 135 + d.textlength("OPTIONS", font=font) - 1, 33), fill=INK),
                   text(d, font, (125, 40), "SOUND: ON\nMUSIC: OFF", 20),
                   d.text((125, 80), "VOLUME: 100%", font=font, fill=INK)),
        lambda d: text(d, font, (30, 40), CREDITS, skip),
        lambda d: text(d, font, (20, 40), WORLD, skip),
    ]
    for i, layout in enumerate(layouts):
        panel = Image.new("L", (320, 240), PAPER)
        d = ImageDraw.Draw(panel)
        d.fontmode = "1"
        layout(d)
        panels.paste(panel, (4 + (i % 2) * 324, 4 + (i // 2) * 244))

    sheet = Image.new("L", (max(glyphs.width, panels.width), glyphs.height + panels.height), PAPER)
    sheet.paste(glyphs, (0, 0))
    sheet.paste(panels, (0, glyphs.height))
    sheet = sheet.resize((sheet.width * scale, sheet.height * scale), Image.NEAREST)
    sheet.save(sys.argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main())
