#!/usr/bin/python3
"""Builds font.ttf from the pixel glyph tables in assets/font/.

Usage: make_font.py -o OUT.ttf [--fallback FONT.pcf[.gz] --catalog PO...] SOURCE.txt...

Source files hold directives, one per line (';' starts a comment line):
  <key> <value>                     font settings (family, ascent, ...)
  glyph <char>                      then one row per pixel row, '#' ink, '.' blank:
                                    'cell' rows above and below the baseline
  mark <name> above|below <col>     then its rows; <col> is the column that
                                    sits over (or under) the base's middle
  compose <char> <base> <mark> [dy=N] [dx=N]
                                    base glyph plus mark, built here
  alias <char> <char>               a second character for an existing glyph
A <char> is the character itself or U+XXXX.

Every pixel becomes 1000 / pixels-per-em font units, so at the size the
game opens the font every edge lies on the pixel grid.

With --fallback and --catalog, every character the catalogs' translations use
and the tables do not draw is taken from that bitmap font (the Japanese,
Chinese and Korean ones), pixel for pixel, and only those: the font holds
what the game's texts need. A character neither has is named on standard
error; the font is still written.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from catalogs import CatalogError, characters  # noqa: E402
from pcf import PcfError, read_pcf  # noqa: E402

from fontTools.agl import UV2AGL
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import newTable
from fontTools.ttLib.tables import ttProgram

UNITS_PER_EM = 1000
# Fixed build date (2026-01-01), so the same sources give the same file.
TIMESTAMP = 3850329600
# Characters the tables must draw: printable ASCII, the Latin-1 upper half,
# Latin Extended-A and the Cyrillic of U+0400-U+045F.
REQUIRED = (list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)) + list(range(0x100, 0x180))
            + list(range(0x400, 0x460)))

SETTINGS = {
    "family": str, "style": str, "version": str, "designer": str,
    "vendor": str, "copyright": str, "description": str,
    "pixels-per-em": int, "ascent": int, "descent": int, "line-gap": int,
    "cap-height": int, "x-height": int, "underline-row": int,
    "underline-thickness": int, "letter-gap": int, "cell": str,
    "fallback-copyright": str,
}
OPTIONAL = ("description", "fallback-copyright")


class SourceError(Exception):
    pass


def parse_char(text, where):
    if len(text) == 1:
        return ord(text)
    if text.upper().startswith("U+"):
        try:
            return int(text[2:], 16)
        except ValueError:
            pass
    raise SourceError(f"{where}: '{text}' is neither one character nor U+XXXX")


def parse_int(text, where):
    try:
        return int(text)
    except ValueError:
        raise SourceError(f"{where}: '{text}' is not a whole number")


def is_row(line):
    return line != "" and set(line) <= {"#", "."}


class Source:
    """Everything read from the source files."""

    def __init__(self):
        self.settings = {}
        self.glyphs = {}      # code point -> (rows, where)
        self.marks = {}       # name -> (rows, side, anchor column, where)
        self.composes = {}    # code point -> (base, mark, dx, dy, where)
        self.aliases = {}     # code point -> (target code point, where)

    def read(self, path):
        with open(path, encoding="utf-8") as f:
            lines = [line.rstrip("\n").rstrip() for line in f]
        i = 0
        while i < len(lines):
            line, where = lines[i], f"{path}:{i + 1}"
            i += 1
            if line == "" or line.startswith(";"):
                continue
            if is_row(line):
                raise SourceError(f"{where}: pixel row outside a glyph or mark")
            key, _, rest = line.partition(" ")
            rest = rest.strip()
            rows = []
            if key in ("glyph", "mark"):
                while i < len(lines) and is_row(lines[i]):
                    rows.append(lines[i])
                    i += 1
                if not rows or len({len(r) for r in rows}) != 1:
                    raise SourceError(f"{where}: rows missing or of unequal width")
            self.directive(key, rest, rows, where)

    def directive(self, key, rest, rows, where):
        args = rest.split()
        if key == "glyph":
            cp = parse_char(rest, where)
            self.define(cp, where)
            self.glyphs[cp] = (rows, where)
        elif key == "mark":
            if len(args) != 3 or args[1] not in ("above", "below"):
                raise SourceError(f"{where}: expected 'mark NAME above|below COLUMN'")
            self.marks[args[0]] = (rows, args[1], parse_int(args[2], where), where)
        elif key == "compose":
            if len(args) < 3:
                raise SourceError(f"{where}: expected 'compose CHAR BASE MARK [dx=N] [dy=N]'")
            cp = parse_char(args[0], where)
            shift = {"dx": 0, "dy": 0}
            for opt in args[3:]:
                name, _, value = opt.partition("=")
                if name not in shift:
                    raise SourceError(f"{where}: unknown option '{opt}'")
                shift[name] = parse_int(value, where)
            self.define(cp, where)
            self.composes[cp] = (parse_char(args[1], where), args[2],
                                 shift["dx"], shift["dy"], where)
        elif key == "alias":
            if len(args) != 2:
                raise SourceError(f"{where}: expected 'alias CHAR TARGET'")
            cp = parse_char(args[0], where)
            self.define(cp, where)
            self.aliases[cp] = (parse_char(args[1], where), where)
        elif key in SETTINGS:
            try:
                self.settings[key] = SETTINGS[key](rest)
            except ValueError:
                raise SourceError(f"{where}: bad value for {key}: '{rest}'")
        else:
            raise SourceError(f"{where}: unknown directive '{key}'")

    def define(self, cp, where):
        if cp in self.glyphs or cp in self.composes or cp in self.aliases:
            raise SourceError(f"{where}: U+{cp:04X} is defined twice")


def pixels_of(rows, top):
    """Ink pixels as (x, y) with y counted upwards; the first row has y = top."""
    return {(x, top - r) for r, row in enumerate(rows) for x, c in enumerate(row) if c == "#"}


class Bitmap:
    def __init__(self, pixels, advance, where=""):
        self.pixels = pixels
        self.advance = advance
        self.where = where


def build_bitmaps(src, cfg):
    above, below = cfg["cell"]
    bitmaps = {}
    for cp, (rows, where) in src.glyphs.items():
        if len(rows) != above + below:
            raise SourceError(f"{where}: a glyph has {above + below} rows, found {len(rows)}")
        bitmaps[cp] = Bitmap(pixels_of(rows, above - 1), len(rows[0]) + cfg["letter-gap"], where)
    for cp, (base_cp, mark_name, dx, dy, where) in src.composes.items():
        base = bitmaps.get(base_cp)
        if base is None or not base.pixels:
            raise SourceError(f"{where}: base U+{base_cp:04X} is not a drawn glyph")
        if mark_name not in src.marks:
            raise SourceError(f"{where}: unknown mark '{mark_name}'")
        rows, side, anchor, _ = src.marks[mark_name]
        xs = [x for x, _ in base.pixels]
        ys = [y for _, y in base.pixels]
        left = (min(xs) + max(xs)) // 2 - anchor + dx
        # Above: one blank row between base and mark; below: mark touches base.
        top = max(ys) + 1 + len(rows) - dy if side == "above" else min(ys) - 1 - dy
        mark = {(x + left, y) for x, y in pixels_of(rows, top)}
        pixels = base.pixels | mark
        shift = -min(0, min(x for x, _ in pixels))
        pixels = {(x + shift, y) for x, y in pixels}
        width = max(max(x for x, _ in pixels) + 1, base.advance - cfg["letter-gap"] + shift)
        bitmaps[cp] = Bitmap(pixels, width + cfg["letter-gap"], where)
    for cp, bitmap in bitmaps.items():
        if bitmap.pixels:
            ys = [y for _, y in bitmap.pixels]
            if max(ys) + 1 > cfg["ascent"] or -min(ys) > cfg["descent"]:
                raise SourceError(f"{bitmap.where}: U+{cp:04X} reaches outside the ascent and descent")
    return bitmaps


def trace(pixels):
    """Outline of a pixel set as closed polygons: outer contours clockwise,
    holes counter-clockwise, no two contours overlapping."""
    edges = {}
    for x, y in pixels:
        # Clockwise round each pixel (y up); edges shared by two ink pixels cancel.
        corners = [(x, y), (x, y + 1), (x + 1, y + 1), (x + 1, y)]
        for a, b in zip(corners, corners[1:] + corners[:1]):
            if (b, a) in edges:
                del edges[(b, a)]
            else:
                edges[(a, b)] = True
    outgoing = {}
    for a, b in edges:
        outgoing.setdefault(a, []).append(b)
    contours = []
    while outgoing:
        # Start where only one edge leaves, so a loop never closes early.
        start = next((p for p, out in outgoing.items() if len(out) == 1), next(iter(outgoing)))
        points, prev, here = [], None, start
        while True:
            points.append(here)
            choices = outgoing[here]
            nxt = choices[0]
            if len(choices) > 1 and prev is not None:
                # Two pixels touching at a corner: turn right, keeping them apart.
                dx, dy = here[0] - prev[0], here[1] - prev[1]
                right = (here[0] + dy, here[1] - dx)
                if right in choices:
                    nxt = right
            choices.remove(nxt)
            if not choices:
                del outgoing[here]
            prev, here = here, nxt
            if here == start:
                break
        contours.append(drop_straight(points))
    return contours


def drop_straight(points):
    """Removes the points that lie on a straight run between their neighbours."""
    kept = []
    n = len(points)
    for i, p in enumerate(points):
        a, c = points[i - 1], points[(i + 1) % n]
        if (p[0] - a[0]) * (c[1] - p[1]) != (p[1] - a[1]) * (c[0] - p[0]):
            kept.append(p)
    return kept


def outline(bitmap, unit):
    pen = TTGlyphPen(None)
    for contour in trace(bitmap.pixels):
        pen.moveTo((contour[0][0] * unit, contour[0][1] * unit))
        for x, y in contour[1:]:
            pen.lineTo((x * unit, y * unit))
        pen.closePath()
    return pen.glyph()


def code_pages(cmap):
    """The OS/2 code page bits the font serves: Latin 1, Latin 2, Cyrillic and
    Turkish always; Japanese, Simplified Chinese and Korean when it holds kana,
    ideographs or Hangul."""
    bits = (1 << 0) | (1 << 1) | (1 << 2) | (1 << 4)
    if any(0x3040 <= cp <= 0x30FF for cp in cmap):
        bits |= 1 << 17
    if any(0x4E00 <= cp <= 0x9FFF for cp in cmap):
        bits |= 1 << 18
    if any(0xAC00 <= cp <= 0xD7A3 for cp in cmap):
        bits |= 1 << 19
    return bits


def glyph_name(cp):
    return UV2AGL.get(cp, f"uni{cp:04X}")


def take_fallback(bitmaps, cmap, cfg, fallback, wanted):
    """Adds the glyphs of `fallback` for the `wanted` characters the font lacks;
    returns those that neither has, with the catalog that asks for each."""
    absent = {}
    for cp, where in sorted(wanted.items()):
        if cp in cmap:
            continue
        if cp not in fallback:
            absent[cp] = where
            continue
        pixels, advance = fallback[cp]
        ys = [y for _, y in pixels]
        if pixels and (max(ys) + 1 > cfg["ascent"] or -min(ys) > cfg["descent"]):
            raise SourceError(f"U+{cp:04X} of the fallback font reaches outside the ascent and descent")
        bitmaps[cp] = Bitmap(pixels, advance, "fallback")
        cmap[cp] = glyph_name(cp)
    return absent


def build_font(src, out_path, fallback=None, wanted=None):
    cfg = dict(src.settings)
    missing = [k for k in SETTINGS if k not in cfg and k not in OPTIONAL]
    if missing:
        raise SourceError("missing settings: " + ", ".join(missing))
    cell = cfg["cell"].split()
    if len(cell) != 2:
        raise SourceError("cell needs two numbers: rows above and below the baseline")
    cfg["cell"] = tuple(parse_int(v, "cell") for v in cell)
    unit = UNITS_PER_EM // cfg["pixels-per-em"]
    if unit * cfg["pixels-per-em"] != UNITS_PER_EM:
        raise SourceError("pixels-per-em must divide 1000")

    bitmaps = build_bitmaps(src, cfg)
    cmap = {cp: glyph_name(cp) for cp in bitmaps}
    for cp, (target, where) in src.aliases.items():
        if target not in bitmaps:
            raise SourceError(f"{where}: alias of an undefined character U+{target:04X}")
        cmap[cp] = glyph_name(target)
    absent = [f"U+{cp:04X}" for cp in REQUIRED if cp not in cmap]
    if absent:
        raise SourceError("characters without a glyph: " + " ".join(absent))
    own = len(bitmaps)
    unknown = take_fallback(bitmaps, cmap, cfg, fallback or {}, wanted or {})
    if unknown:
        print("make_font: no glyph for " + ", ".join(
            f"U+{cp:04X} {chr(cp)!r} ({where})" for cp, where in unknown.items()), file=sys.stderr)
    copyright = cfg["copyright"]
    if len(bitmaps) > own and cfg.get("fallback-copyright"):
        copyright += "; " + cfg["fallback-copyright"]

    order = [".notdef"] + [glyph_name(cp) for cp in sorted(bitmaps)]
    glyphs, metrics = {}, {}
    # .notdef: an empty box the height of a capital.
    box = {(x, y) for x in range(5) for y in range(cfg["cap-height"])
           if x in (0, 4) or y in (0, cfg["cap-height"] - 1)}
    for name, bitmap in [(".notdef", Bitmap(box, 5 + cfg["letter-gap"]))] + \
            [(glyph_name(cp), bitmaps[cp]) for cp in sorted(bitmaps)]:
        glyphs[name] = outline(bitmap, unit)
        lsb = min((x for x, _ in bitmap.pixels), default=0) * unit
        metrics[name] = (bitmap.advance * unit, lsb)

    ascent, descent = cfg["ascent"] * unit, cfg["descent"] * unit
    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ascent, descent=-descent, lineGap=cfg["line-gap"] * unit)
    family, style = cfg["family"], cfg["style"]
    ps_name = family.replace(" ", "") + "-" + style.replace(" ", "")
    fb.setupNameTable({
        "copyright": copyright,
        "familyName": family,
        "styleName": style,
        "uniqueFontIdentifier": f"{cfg['version']};{cfg['vendor']};{ps_name}",
        "fullName": f"{family} {style}" if style != "Regular" else family,
        "version": f"Version {cfg['version']}",
        "psName": ps_name,
        "manufacturer": cfg["designer"],
        "designer": cfg["designer"],
        "description": cfg.get("description", ""),
    })
    fb.setupOS2(
        version=4, achVendID=cfg["vendor"], fsType=0,
        fsSelection=0x40 | 0x80,  # regular, use the typographic metrics
        sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=cfg["line-gap"] * unit,
        usWinAscent=ascent, usWinDescent=descent,
        sCapHeight=cfg["cap-height"] * unit, sxHeight=cfg["x-height"] * unit,
        yStrikeoutSize=unit, yStrikeoutPosition=(cfg["x-height"] // 2) * unit,
        ulCodePageRange1=code_pages(cmap),
        usDefaultChar=0, usBreakChar=32)
    # Top edge of the underline: underline-row 1 is the first row under the baseline.
    fb.setupPost(underlinePosition=-(cfg["underline-row"] - 1) * unit,
                 underlineThickness=cfg["underline-thickness"] * unit)
    fb.updateHead(fontRevision=float(cfg["version"]), created=TIMESTAMP, modified=TIMESTAMP,
                  lowestRecPPEM=cfg["pixels-per-em"], flags=0x000B)
    # FreeType auto-hints a TrueType font that has no hinting program at all,
    # which may snap edges off the drawn grid. A small pre-program (dropout
    # control on) keeps it on the font's own hinting, which moves nothing.
    prep = newTable("prep")
    prep.program = ttProgram.Program()
    prep.program.fromAssembly(["PUSHW[ ]", "511", "SCANCTRL[ ]", "PUSHB[ ]", "4", "SCANTYPE[ ]"])
    fb.font["prep"] = prep
    fb.font["maxp"].maxStackElements = 8

    tmp = out_path + ".tmp"
    fb.save(tmp)
    os.replace(tmp, out_path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-o", dest="out", required=True, help="font file to write")
    parser.add_argument("--fallback", help="bitmap font (.pcf or .pcf.gz) for the catalogs' other characters")
    parser.add_argument("--catalog", action="append", default=[], help="a gettext catalog (.po); repeatable")
    parser.add_argument("sources", nargs="+", help="glyph tables and settings")
    args = parser.parse_args()
    src = Source()
    try:
        for path in args.sources:
            src.read(path)
        fallback = read_pcf(args.fallback) if args.fallback else {}
        build_font(src, args.out, fallback, characters(args.catalog))
    except (SourceError, CatalogError, PcfError, OSError, UnicodeDecodeError) as e:
        print(f"make_font: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
