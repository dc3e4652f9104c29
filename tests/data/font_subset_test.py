#!/usr/bin/python3
# The font's build from a fixture catalog: only the catalogs' CJK characters come in, pixel for pixel.
"""Usage: font_subset_test.py SOURCE_DIR FALLBACK_FONT

Builds the font without catalogs and with tests/data/fixtures/glyphs.po and
checks what the subsetting takes from the bitmap font.
"""
import os
import subprocess
import sys
import tempfile
import unittest

from fontTools.ttLib import TTFont
from PIL import Image, ImageDraw, ImageFont

SOURCE, FALLBACK = sys.argv[1], sys.argv[2]
sys.path.insert(0, os.path.join(SOURCE, "tools", "font"))
from pcf import read_pcf  # noqa: E402

FIXTURE = os.path.join(SOURCE, "tests", "data", "fixtures", "glyphs.po")
TABLES = sorted(os.path.join(SOURCE, "assets", "font", f)
                for f in os.listdir(os.path.join(SOURCE, "assets", "font")) if f.endswith(".txt"))
TAKEN = "ニューゲーム「開始」방选择房间游戏"   # the fixture's characters the tables lack
CYRILLIC = "комнаты"                    # drawn in the tables, never taken


def make_font(folder, name, catalogs):
    out = os.path.join(folder, name)
    args = [sys.executable, os.path.join(SOURCE, "tools", "font", "make_font.py"), "-o", out,
            "--fallback", FALLBACK]
    for catalog in catalogs:
        args += ["--catalog", catalog]
    run = subprocess.run(args + TABLES, capture_output=True, text=True)
    return out, run


def ink(path, text):
    """The text drawn at the game's 25 points without smoothing: the set of ink pixels."""
    font = ImageFont.truetype(path, 25)
    img = Image.new("1", (40 * len(text), 40), 0)
    draw = ImageDraw.Draw(img)
    draw.fontmode = "1"
    draw.text((0, 0), text, font=font, fill=1)
    return {(x, y) for x in range(img.width) for y in range(img.height) if img.getpixel((x, y))}


class Subset(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        cls.plain, cls.plain_run = make_font(cls.dir.name, "plain.ttf", [])
        cls.full, cls.full_run = make_font(cls.dir.name, "full.ttf", [FIXTURE])

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_without_catalogs_the_font_is_the_tables_alone(self):
        self.assertEqual(self.plain_run.returncode, 0, self.plain_run.stderr)
        self.assertEqual(self.plain_run.stderr, "")
        cmap = TTFont(self.plain).getBestCmap()
        self.assertFalse([c for c in TAKEN if ord(c) in cmap])
        self.assertTrue(all(ord(c) in cmap for c in CYRILLIC))

    def test_the_catalogs_characters_come_in_and_no_others(self):
        self.assertEqual(self.full_run.returncode, 0, self.full_run.stderr)
        cmap = TTFont(self.full).getBestCmap()
        self.assertEqual([c for c in TAKEN if ord(c) not in cmap], [])
        # Obsolete (#~) and fuzzy entries are no texts of the game's: their ideographs stay out.
        self.assertNotIn(ord("猫"), cmap)
        self.assertNotIn(ord("犬"), cmap)
        plain = TTFont(self.plain).getBestCmap()
        self.assertEqual(set(cmap) - set(plain), {ord(c) for c in TAKEN})

    def test_a_character_no_font_has_is_named_and_the_font_still_made(self):
        self.assertIn("U+1F600", self.full_run.stderr)
        self.assertIn("glyphs.po", self.full_run.stderr)
        self.assertTrue(os.path.getsize(self.full) > os.path.getsize(self.plain))

    def test_taken_glyphs_are_the_bitmaps_pixel_for_pixel(self):
        bitmaps = read_pcf(FALLBACK)
        ascent = 12  # the font's ascent in pixels: the baseline is this far down
        for c in "ゲ방游「":
            pixels, _ = bitmaps[ord(c)]
            expected = {(x, ascent - 1 - y) for x, y in pixels}
            self.assertEqual(ink(self.full, c), expected, c)

    def test_the_tables_glyphs_are_unchanged(self):
        text = "Room 36: Zażółć, ещё, ÄÉ"
        self.assertEqual(ink(self.full, text), ink(self.plain, text))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
