#!/usr/bin/python3
# The worded pictures' variants made from fixture catalogs: which are made, their sizes, English untouched.
"""Usage: worded_pictures_test.py SOURCE_DIR FALLBACK_FONT"""
import hashlib
import os
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

SOURCE, FALLBACK = sys.argv[1], sys.argv[2]
FIXTURES = os.path.join(SOURCE, "tests", "data", "fixtures")
ASSETS = os.path.join(SOURCE, "assets")
WORDED = ("stageclearkader", "sdlpowered", "tarvenic")


def build(out, po=None, font=None):
    args = [sys.executable, os.path.join(SOURCE, "tools", "pictures", "build_pictures.py")]
    if po:
        args += ["--po", po, "--font", font]
    return subprocess.run(args + [os.path.join(ASSETS, "graphics"), out],
                          capture_output=True, text=True)


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


class WordedPictures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        d = cls.dir.name
        cls.font = os.path.join(d, "font.ttf")
        tables = sorted(os.path.join(ASSETS, "font", f) for f in os.listdir(os.path.join(ASSETS, "font"))
                        if f.endswith(".txt"))
        subprocess.run([sys.executable, os.path.join(SOURCE, "tools", "font", "make_font.py"), "-o", cls.font,
                        "--fallback", FALLBACK, "--catalog", os.path.join(FIXTURES, "pictures", "ja.po")] + tables,
                       check=True)
        cls.plain, cls.worded = os.path.join(d, "plain"), os.path.join(d, "worded")
        cls.plain_run = build(cls.plain)
        cls.worded_run = build(cls.worded, os.path.join(FIXTURES, "pictures"), cls.font)

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def test_a_variant_for_each_translation_and_none_else(self):
        self.assertEqual(self.worded_run.returncode, 0, self.worded_run.stderr)
        made = {f[:-4] for f in os.listdir(self.worded)} - {f[:-4] for f in os.listdir(self.plain)}
        self.assertEqual(made, {"stageclearkader.ru", "sdlpowered.ru", "tarvenic.ru",
                                "stageclearkader.ja", "stageclearkader.de"})

    def test_the_english_pictures_are_the_same_bytes(self):
        self.assertEqual(self.plain_run.returncode, 0, self.plain_run.stderr)
        for name in os.listdir(self.plain):
            self.assertEqual(digest(os.path.join(self.plain, name)), digest(os.path.join(self.worded, name)), name)

    def test_variants_keep_the_english_size_and_differ_from_it(self):
        for name in os.listdir(self.worded):
            base = name.split(".")[0]
            if base not in WORDED or name == base + ".png":
                continue
            with Image.open(os.path.join(self.worded, name)) as v, \
                    Image.open(os.path.join(self.plain, base + ".png")) as e:
                self.assertEqual(v.size, e.size, name)
                self.assertNotEqual(list(v.convert("RGB").getdata()), list(e.convert("RGB").getdata()), name)

    def test_a_translation_too_wide_for_its_place_is_refused_by_name(self):
        run = build(os.path.join(self.dir.name, "long"), os.path.join(FIXTURES, "long"), self.font)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("more than the 240 it has", run.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
