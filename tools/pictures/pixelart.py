# Pixel-art toolkit: the master palette, text cels, an indexed canvas and paletted PNG output.
import os
import re

import numpy as np
from PIL import Image

KEY = 0  # palette index 0 is always magenta, the colour key


class ArtError(Exception):
    pass


class Palette:
    """The game's one palette: named colours, index 0 the magenta key."""

    def __init__(self, path):
        self.names = []
        self.rgb = []
        self.index = {}
        self.default_chars = {}
        for lineno, line in enumerate(open(path, encoding="utf-8"), 1):
            parts = line.split()
            if not parts or parts[0].startswith("#"):
                continue
            for i, part in enumerate(parts):
                if i >= 2 and part.startswith("#"):
                    parts = parts[:i]
                    break
            if len(parts) not in (2, 3) or not re.fullmatch(r"[0-9a-fA-F]{6}", parts[1]):
                raise ArtError(f"{path}:{lineno}: expected 'name rrggbb [char]'")
            name, hexrgb = parts[0], parts[1]
            if name in self.index:
                raise ArtError(f"{path}:{lineno}: colour '{name}' defined twice")
            self.index[name] = len(self.names)
            self.names.append(name)
            self.rgb.append(tuple(int(hexrgb[i:i + 2], 16) for i in (0, 2, 4)))
            if len(parts) == 3:
                self.default_chars[parts[2]] = name
        if not self.names or self.rgb[0] != (255, 0, 255):
            raise ArtError(f"{path}: the first colour must be the magenta key ff00ff")
        if len(self.names) > 256:
            raise ArtError(f"{path}: more than 256 colours")

    def __getitem__(self, name):
        try:
            return self.index[name]
        except KeyError:
            raise ArtError(f"unknown colour '{name}'") from None


class Art:
    """One drawing session: the palette and every cel of the text sources."""

    def __init__(self, palette_path, cel_paths):
        self.pal = Palette(palette_path)
        self.cels = {}
        for path in cel_paths:
            self._read_cels(path)

    def _read_cels(self, path):
        legend = dict(self.pal.default_chars)
        name, rows, start = None, [], 0

        def finish():
            if name is None:
                return
            if not rows:
                raise ArtError(f"{path}:{start}: cel '{name}' has no rows")
            width = len(rows[0])
            grid = np.zeros((len(rows), width), np.uint8)
            for r, row in enumerate(rows):
                if len(row) != width:
                    raise ArtError(f"{path}:{start + 1 + r}: row of cel '{name}' is {len(row)} wide, not {width}")
                for c, ch in enumerate(row):
                    if ch not in legend:
                        raise ArtError(f"{path}:{start + 1 + r}: character '{ch}' of cel '{name}' is not in the legend")
                    grid[r, c] = self.pal[legend[ch]]
            if name in self.cels:
                raise ArtError(f"{path}:{start}: cel '{name}' defined twice")
            self.cels[name] = Img(grid)

        for lineno, raw in enumerate(open(path, encoding="utf-8"), 1):
            line = raw.rstrip("\n").rstrip()
            if line.startswith("#"):
                continue
            if line.startswith("legend "):
                for pair in line.split()[1:]:
                    ch, _, colour = pair.partition("=")
                    if len(ch) != 1 or not colour:
                        raise ArtError(f"{path}:{lineno}: legend entries are 'c=colour'")
                    self.pal[colour]
                    legend[ch] = colour
            elif line.startswith("cel "):
                finish()
                name, rows, start = line.split()[1], [], lineno
            elif line == "":
                finish()
                name, rows = None, []
            elif name is not None:
                rows.append(line)
            else:
                raise ArtError(f"{path}:{lineno}: grid row outside a cel")
        finish()

    def cel(self, name):
        try:
            return self.cels[name].copy()
        except KeyError:
            raise ArtError(f"unknown cel '{name}'") from None

    def c(self, name):
        """Palette index of a colour name."""
        return self.pal[name]

    def canvas(self, w, h, colour="key"):
        return Img(np.full((h, w), self.pal[colour], np.uint8))

    def save(self, img, path, keyed):
        """Writes an 8-bit PNG whose palette holds the colours the picture uses.

        A colour-keyed picture always carries magenta in its palette, so the game's
        SDL_MapRGB finds the key exactly; an opaque one must not use it at all.
        """
        used = np.unique(img.a)
        if keyed:
            used = np.union1d(used, [KEY])
        elif used[0] == KEY:
            raise ArtError(f"{os.path.basename(path)}: opaque picture has magenta pixels")
        lut = np.zeros(256, np.uint8)
        lut[used] = np.arange(len(used), dtype=np.uint8)
        out = Image.fromarray(lut[img.a], "P")
        flat = []
        for i in used:
            flat.extend(self.pal.rgb[i])
        out.putpalette(flat)
        out.save(path, optimize=True)


class Img:
    """A picture as a grid of palette indices; KEY marks transparent pixels."""

    def __init__(self, a):
        self.a = a

    @property
    def w(self):
        return self.a.shape[1]

    @property
    def h(self):
        return self.a.shape[0]

    def copy(self):
        return Img(self.a.copy())

    def mirrored(self):
        return Img(self.a[:, ::-1].copy())

    def flipped(self):
        return Img(self.a[::-1, :].copy())

    def recolored(self, mapping):
        """Swaps colours: mapping of palette index to palette index."""
        lut = np.arange(256, dtype=np.uint8)
        for src, dst in mapping.items():
            lut[src] = dst
        return Img(lut[self.a])

    def crop(self, x, y, w, h):
        return Img(self.a[y:y + h, x:x + w].copy())

    def scaled(self, n):
        return Img(np.kron(self.a, np.ones((n, n), np.uint8)))

    def mask(self):
        return self.a != KEY

    def paste(self, src, x, y, keyed=True):
        """Draws src with its top left at (x, y), clipped; keyed skips its KEY pixels."""
        x0, y0 = max(x, 0), max(y, 0)
        x1, y1 = min(x + src.w, self.w), min(y + src.h, self.h)
        if x0 >= x1 or y0 >= y1:
            return self
        part = src.a[y0 - y:y1 - y, x0 - x:x1 - x]
        dst = self.a[y0:y1, x0:x1]
        if keyed:
            np.copyto(dst, part, where=part != KEY)
        else:
            dst[...] = part
        return self

    def rect(self, x, y, w, h, colour):
        x0, y0 = max(x, 0), max(y, 0)
        self.a[y0:max(y + h, 0), x0:max(x + w, 0)] = colour
        return self

    def put(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.a[y, x] = colour

    def hline(self, x, y, w, colour):
        return self.rect(x, y, w, 1, colour)

    def vline(self, x, y, h, colour):
        return self.rect(x, y, 1, h, colour)

    def frame(self, x, y, w, h, colour):
        self.hline(x, y, w, colour).hline(x, y + h - 1, w, colour)
        return self.vline(x, y, h, colour).vline(x + w - 1, y, h, colour)

    def ellipse(self, cx, cy, rx, ry, colour, where=None):
        """Fills the ellipse centred on (cx, cy); cx, cy may be half pixels."""
        yy, xx = np.mgrid[0:self.h, 0:self.w]
        inside = ((xx + 0.5 - cx) / rx) ** 2 + ((yy + 0.5 - cy) / ry) ** 2 <= 1.0
        if where is not None:
            inside &= where
        self.a[inside] = colour
        return self

    def poly(self, points, colour):
        """Fills a polygon given as (x, y) corner points in pixel-edge coordinates."""
        yy, xx = np.mgrid[0:self.h, 0:self.w]
        px, py = xx + 0.5, yy + 0.5
        inside = np.zeros(self.a.shape, bool)
        n = len(points)
        for i in range(n):
            (xa, ya), (xb, yb) = points[i], points[(i + 1) % n]
            if ya == yb:
                continue
            crosses = (py >= min(ya, yb)) & (py < max(ya, yb))
            xcross = xa + (py - ya) * (xb - xa) / (yb - ya)
            inside ^= crosses & (px < xcross)
        self.a[inside] = colour
        return self

    def dither(self, x, y, w, h, ramp, vertical=True, levels=None):
        """A gradient across the rectangle through the colours of `ramp`, ordered-dithered."""
        bayer = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) / 16.0 + 1 / 32.0
        x0, y0, x1, y1 = max(x, 0), max(y, 0), min(x + w, self.w), min(y + h, self.h)
        yy, xx = np.mgrid[y0:y1, x0:x1]
        t = (yy - y + 0.5) / h if vertical else (xx - x + 0.5) / w
        pos = t * (len(ramp) - 1)
        lo = np.floor(pos).astype(int)
        frac = pos - lo
        pick = lo + (frac > bayer[yy % 4, xx % 4])
        pick = np.clip(pick, 0, len(ramp) - 1)
        self.a[y0:y1, x0:x1] = np.array(ramp, np.uint8)[pick]
        return self

    def outline(self, colour, diagonal=False):
        """A copy with a one-pixel border of `colour` around the non-key pixels, one pixel larger each side."""
        big = Img(np.zeros((self.h + 2, self.w + 2), np.uint8))
        m = np.zeros(big.a.shape, bool)
        m[1:-1, 1:-1] = self.mask()
        grown = m.copy()
        shifts = [(0, 1), (0, -1), (1, 0), (-1, 0)]
        if diagonal:
            shifts += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
        for dy, dx in shifts:
            grown |= np.roll(np.roll(m, dy, 0), dx, 1)
        big.a[grown] = colour
        big.paste(self, 1, 1)
        return big

    def silhouette(self, colour):
        out = self.copy()
        out.a[self.mask()] = colour
        return out


def hstrip(frames):
    """Frames of one size side by side."""
    h, w = frames[0].h, frames[0].w
    for f in frames:
        if (f.w, f.h) != (w, h):
            raise ArtError(f"strip frames must all be {w}x{h}, found {f.w}x{f.h}")
    return Img(np.concatenate([f.a for f in frames], axis=1))


def cel_files(folder):
    return sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".txt"))


class Lettering:
    """A hand-drawn alphabet: 'glyph C' blocks of '#' (ink) and '.' (blank) rows, one height."""

    def __init__(self, path, spacing=1, space_width=None):
        self.glyphs = {}
        self.spacing = spacing
        name, rows = None, []

        def finish():
            if name is not None:
                self.glyphs[name] = np.array([[ch == "#" for ch in r] for r in rows], bool)

        for lineno, raw in enumerate(open(path, encoding="utf-8"), 1):
            line = raw.rstrip()
            if line.startswith("glyph "):
                finish()
                name, rows = line[6:7], []
            elif line.startswith(";") or line == "":
                continue
            elif name is not None:
                if set(line) - set("#."):
                    raise ArtError(f"{path}:{lineno}: glyph rows hold only '#' and '.'")
                if rows and len(line) != len(rows[0]):
                    raise ArtError(f"{path}:{lineno}: ragged row in glyph '{name}'")
                rows.append(line)
        finish()
        heights = {g.shape[0] for g in self.glyphs.values()}
        if len(heights) != 1:
            raise ArtError(f"{path}: glyphs differ in height {sorted(heights)}")
        self.height = heights.pop()
        self.space = space_width or max(2, self.height // 3)

    def width(self, text):
        return sum(self._glyph(ch).shape[1] + self.spacing for ch in text) - self.spacing

    def covers(self, text):
        """Whether every character of `text` is drawn here."""
        return all(ch == " " or ch in self.glyphs for ch in text)

    def _glyph(self, ch):
        if ch == " ":
            return np.zeros((self.height, self.space), bool)
        try:
            return self.glyphs[ch]
        except KeyError:
            raise ArtError(f"no glyph for '{ch}'") from None

    def render(self, text, colour):
        """The text as a keyed picture in one colour, as tall as the glyphs."""
        out = Img(np.zeros((self.height, max(self.width(text), 1)), np.uint8))
        x = 0
        for ch in text:
            g = self._glyph(ch)
            out.a[:, x:x + g.shape[1]][g] = colour
            x += g.shape[1] + self.spacing
        return out


class FontLettering:
    """Words in the game's own font (font.ttf at its 25 points, no smoothing), for
    the translations whose letters a hand-drawn alphabet lacks. `bold` widens
    every stroke by one pixel to the right."""

    def __init__(self, path):
        from PIL import ImageDraw, ImageFont
        self._font = ImageFont.truetype(path, 25)
        self._draw = ImageDraw

    def covers(self, text):
        return True

    def render(self, text, colour, bold=False):
        """The text as a keyed picture in one colour, cropped to its ink."""
        left, top, right, bottom = self._font.getbbox(text)
        img = Image.new("1", (max(right, 1) + 2, max(bottom, 1) + 2), 0)
        draw = self._draw.Draw(img)
        draw.fontmode = "1"
        draw.text((0, 0), text, font=self._font, fill=1)
        ink = np.array(img, bool)
        if bold:
            ink[:, 1:] |= ink[:, :-1]
        rows, cols = np.nonzero(ink.any(1))[0], np.nonzero(ink.any(0))[0]
        if not len(rows):
            raise ArtError(f"'{text}' draws no ink in the game's font")
        ink = ink[rows[0]:rows[-1] + 1, cols[0]:cols[-1] + 1]
        out = np.zeros(ink.shape, np.uint8)
        out[ink] = colour
        return Img(out)
