# Helpers shared by the recipes: block colours and shapes, tiles, shadows and lettering.


# The shapes drawn on the gift pictures, by letter (any orientation serves).
SHAPES = {
    "P": ["##", "##", "#."],
    "L": ["#.", "#.", "#.", "##"],
    "T": ["###", ".#.", ".#."],
    "I": ["#####"],
    "Y": [".#", "##", ".#", ".#"],
    "N": [".#", ".#", "##", "#."],
    "V": ["#..", "#..", "###"],
    "U": ["#.#", "###"],
    "Z": ["##.", ".#.", ".##"],
    "F": [".##", "##.", ".#."],
    "W": ["#..", "##.", ".##"],
    "X": [".#.", "###", ".#."],
    "O": ["##", "##"],
}


def ramp(art, n):
    """Highlight, face, shade and dark edge of block n's colour family (the palette
    names its ramps by shape letter)."""
    f = art.shapes[n].lower()
    return [art.c(f + s) for s in ("_hi", "_1", "_2", "_3")]


def block_tile(art, n):
    """The 12x12 tile of block n: the template with block n's mark carved in, recoloured
    from family 1. The groove is the dark edge colour; the face just below and right of it
    catches the light, as the tile's own bevel does."""
    import numpy as np
    hi, face, _, dark = ramp(art, 1)
    tile = art.cel("block").paste(art.cel(f"mark{n}"), 2, 2)
    groove = tile.a == dark
    lit = np.zeros_like(groove)
    lit[1:, 1:] = groove[:-1, :-1]
    tile.a[lit & (tile.a == face)] = hi
    return tile.recolored(dict(zip(ramp(art, 1), ramp(art, n))))


def shape_picture(art, n, tile=None):
    """Block n's shape built from its tiles, outlined in ink, on magenta."""
    from pixelart import ArtError
    letter = art.shapes.get(n)
    if letter not in SHAPES:
        raise ArtError(f"block {n} has no known shape (shape {letter!r})")
    rows = SHAPES[letter]
    tile = tile or block_tile(art, n)
    pic = art.canvas(len(rows[0]) * tile.w, len(rows) * tile.h)
    for r, row in enumerate(rows):
        for c, ch in enumerate(row):
            if ch == "#":
                pic.paste(tile, c * tile.w, r * tile.h)
    return pic.outline(art.c("ink"))


def text(art, font, words, colour, outline=None, shadow=None, scale=1):
    """Hand-lettered words, optionally scaled, outlined and with a drop shadow to the bottom right."""
    return dressed(art, art.letters[font].render(words, art.c(colour)).scaled(scale), outline, shadow)


def dressed(art, pic, outline=None, shadow=None):
    """Lettering with its optional outline and drop shadow to the bottom right."""
    if outline:
        pic = pic.outline(art.c(outline), diagonal=True)
    if shadow:
        under = pic.silhouette(art.c(shadow))
        out = art.canvas(pic.w + 1, pic.h + 1)
        out.paste(under, 1, 1).paste(pic, 0, 0)
        pic = out
    return pic


def N_(words):
    """Marks English words a picture carries, for the catalogs' template."""
    return words


def translations(art, words):
    """(language code, translation) of every catalog that translates `words`."""
    return [(code, strs[words]) for code, strs in sorted(art.catalogs.items()) if strs.get(words)]


def worded(art, font, words, colour, outline=None, shadow=None, scale=1, width=None):
    """A translation lettered as `text` does when the hand-drawn alphabet has
    every letter; otherwise in the game's font, twice as large for the big
    alphabet (or at its size, bold, if that is wider than `width`), bold at its
    size for the small one, with the same outline and shadow."""
    from pixelart import ArtError
    if art.letters[font].covers(words):
        return text(art, font, words, colour, outline, shadow, scale)
    if art.game_font is None:
        if art.names_only:
            return art.canvas(1, 1)
        raise ArtError(f"'{words}' needs the game's font (--font)")
    pic = None
    for n in ([2 * scale, scale] if font == "big" else [scale]):
        pic = art.game_font.render(words, art.c(colour), bold=n == 1).scaled(n)
        if width is None or pic.w + 3 <= width:
            break
    if width is not None and pic.w + 3 > width:
        raise ArtError(f"'{words}' is {pic.w} pixels wide, more than the {width} it has")
    return dressed(art, pic, outline, shadow)


def bricks(art, img, x, y, w, h, bw=16, bh=8, tones=("st_3", "st_2", "st_4", "ink")):
    """Fills a rectangle with running-bond bricks: top-left lit edge, face, shade, mortar."""
    lit, face, shade = (art.c(t) for t in tones[:3])
    part = art.canvas(w, h, tones[3])
    for row in range(0, h // bh + 1):
        off = (row % 2) * (bw // 2)
        for col in range(-1, w // bw + 2):
            bx, by = col * bw + off, row * bh
            part.rect(bx, by, bw - 1, bh - 1, face)
            part.hline(bx, by, bw - 1, lit).vline(bx, by, bh - 1, lit)
            part.hline(bx + 1, by + bh - 2, bw - 2, shade).vline(bx + bw - 2, by + 1, bh - 2, shade)
    img.paste(part, x, y, keyed=False)
    return img


def bevel_box(art, img, x, y, w, h, tones):
    """A raised panel: outline, lit top-left edge, face, shaded bottom-right edge."""
    outline, lit, face, shade = (art.c(t) for t in tones)
    img.rect(x, y, w, h, outline)
    img.rect(x + 1, y + 1, w - 2, h - 2, shade)
    img.rect(x + 1, y + 1, w - 3, h - 3, lit)
    img.rect(x + 2, y + 2, w - 4, h - 4, face)
    return img


def round_corners(img, r=1):
    """Keys out the corner pixels of a picture (r = 1 or 2)."""
    for (cx, cy) in ((0, 0), (img.w - 1, 0), (0, img.h - 1), (img.w - 1, img.h - 1)):
        img.put(cx, cy, 0)
        if r > 1:
            dx = 1 if cx == 0 else -1
            dy = 1 if cy == 0 else -1
            img.put(cx + dx, cy, 0)
            img.put(cx, cy + dy, 0)
    return img


BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def glow(art, img, cx, cy, radius, steps, order):
    """Brightens pixels near (cx, cy) along `order` (dark to light names), dithered toward the edge.

    Each of `steps` passes lifts the pixels within a shrinking radius one tone.
    """
    import numpy as np
    tones = [art.c(n) for n in order]
    lut = np.arange(256, dtype=np.uint8)
    for a, b in zip(tones, tones[1:]):
        lut[a] = b
    yy, xx = np.mgrid[0:img.h, 0:img.w]
    dist = np.hypot(xx + 0.5 - cx, (yy + 0.5 - cy) * 0.85)
    threshold = (np.array(BAYER)[yy % 4, xx % 4] + 0.5) / 16
    for s in range(steps):
        r = radius * (1 - s / (steps + 0.5))
        lit = (1 - dist / r) * 1.6 > threshold
        img.a[lit] = lut[img.a[lit]]
    return img


def landscape(art, img, horizon=150, seed=1, sky=("sky_5", "sky_4", "sky_3", "sky_2", "sky_1")):
    """Sky, far mountains and rolling hills, lit from the top left: the vale's common backdrop."""
    import math
    img.dither(0, 0, img.w, horizon, [art.c(n) for n in sky])
    layers = (("cl_d", horizon - 38, 14, 0.031, 0.5), ("grey2", horizon - 30, 10, 0.047, 1.7),
              ("gr_2", horizon - 16, 8, 0.023, 2.9), ("gr_1", horizon - 6, 6, 0.041, 0.3))
    for colour, base, amp, freq, phase in layers:
        c = art.c(colour)
        for x in range(img.w):
            top = int(base - amp * (0.6 * math.sin(x * freq + phase + seed) + 0.4 * math.sin(x * freq * 2.3 + phase)))
            img.vline(x, top, img.h - top, c)
    return img


def house(art, img, x, y, w, h, roof="ro", wall="pl", door=True):
    """A small house with a pitched roof; (x, y) is the top left of its walls."""
    c = art.c
    img.rect(x, y, w, h, c(wall + "_1"))
    img.vline(x, y, h, c(wall + "_hi")).vline(x + w - 1, y, h, c(wall + "_2"))
    img.hline(x, y + h - 1, w, c(wall + "_3"))
    peak = max(4, w // 2)
    img.poly([(x - 2, y + 1), (x + w / 2, y - peak), (x + w + 2, y + 1)], c(roof + "_1"))
    img.poly([(x - 2, y + 1), (x + w / 2, y - peak), (x + w / 2, y + 1)], c(roof + "_hi"))
    img.hline(x - 2, y, w + 4, c(roof + "_3"))
    if door:
        img.rect(x + w // 2 - 1, y + h - 4, 3, 3, c("wo_2"))
    if w >= 9:
        img.rect(x + 2, y + 2, 2, 2, c("t_1"))
    return img


def block_letters(art, words, families, scale=2, gap=3):
    """Display capitals, each bevelled in a block colour family and outlined: the game's name style."""
    import numpy as np
    from pixelart import Img
    font = art.letters["big"]
    pics = []
    for ch, fam in zip(words, families):
        g = font.render(ch, 1).scaled(scale)
        m = g.a == 1
        out = g.copy()
        out.a[m] = art.c(fam + "_1")
        up = np.zeros_like(m)
        up[1:] = m[:-1]
        down = np.zeros_like(m)
        down[:-1] = m[1:]
        left = np.zeros_like(m)
        left[:, 1:] = m[:, :-1]
        right = np.zeros_like(m)
        right[:, :-1] = m[:, 1:]
        out.a[m & ~down] = art.c(fam + "_3")
        out.a[m & ~right & down] = art.c(fam + "_2")
        out.a[m & (~up | ~left) & down & right] = art.c(fam + "_hi")
        pics.append(out.outline(art.c("ink"), diagonal=True))
    width = sum(p.w for p in pics) + gap * (len(pics) - 1) - 2 * (len(pics) - 1)
    img = Img(np.zeros((pics[0].h, width), np.uint8))
    x = 0
    for p in pics:
        img.paste(p, x, 0)
        x += p.w + gap - 2
    return img
