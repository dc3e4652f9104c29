#!/usr/bin/python3
# Builds every game picture (8-bit paletted PNG) from the text sources in assets/graphics.
"""Usage: build_pictures.py [--po DIR --font FONT.ttf] ASSETS_DIR OUT_DIR [EXPECTED_NAME ...]
       build_pictures.py [--po DIR] --names ASSETS_DIR

ASSETS_DIR holds palette.txt, cels/*.txt (pixel grids), letters/*.txt (hand-drawn
alphabets) and recipes/*.py (helpers in recipes/_*.py); each recipe has build(art) yielding
(name, picture, keyed) and the picture is written to OUT_DIR/name.png. The blocks and the
kinds of wall are the game's own (tools/game_facts.py).
With expected names given, a missing or unexpected picture is an error.
With --names, prints the names of the pictures the recipes make, one a line
(the build's list of pictures) and writes nothing.
With --po, the recipes of pictures that carry words also make one picture for
each catalog (DIR/CODE.po) that translates those words, NAME.CODE; letters the
hand-drawn alphabet lacks are drawn in the game's font (--font).
"""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.dirname(HERE))
import game_facts  # noqa: E402
from pixelart import Art, ArtError, FontLettering, Lettering, cel_files  # noqa: E402

sys.path.insert(0, os.path.join(HERE, "..", "font"))
from catalogs import CatalogError, translations  # noqa: E402


def read_blocks():
    """Block number -> shape letter, and gift number -> block number: the walks
    hand over every block the first room does not hold, in order."""
    blocks = game_facts.blocks()
    gifts = [number for number, _, first in blocks if first > 1]
    return {number: letter for number, letter, _ in blocks}, {k + 1: b for k, b in enumerate(gifts)}


def load_recipe(path):
    module_spec = importlib.util.spec_from_file_location("recipe_" + os.path.basename(path)[:-3], path)
    module = importlib.util.module_from_spec(module_spec)
    module_spec.loader.exec_module(module)
    return module


def read_catalogs(po_dir):
    """Language code -> {English words: translation} of every DIR/CODE.po."""
    if not po_dir or not os.path.isdir(po_dir):
        return {}
    catalogs = {}
    for f in sorted(os.listdir(po_dir)):
        if f.endswith(".po"):
            catalogs[f[:-3]] = {msgid: strs[0] for msgid, strs in translations(os.path.join(po_dir, f))
                                if strs and strs[0]}
    return catalogs


def build_all(assets, po_dir=None, font=None, names_only=False):
    """Every picture of the recipes: a dict name -> (picture, keyed)."""
    art = Art(os.path.join(assets, "palette.txt"), cel_files(os.path.join(assets, "cels")))
    art.catalogs = read_catalogs(po_dir)
    art.game_font = FontLettering(font) if font else None
    art.names_only = names_only
    letters = os.path.join(assets, "letters")
    art.letters = {f[:-4]: Lettering(os.path.join(letters, f)) for f in sorted(os.listdir(letters)) if f.endswith(".txt")}
    art.shapes, art.gifts = read_blocks()
    art.wall_kinds = len(game_facts.wall_kinds())
    art.results = {}
    recipes = os.path.join(assets, "recipes")
    sys.path.insert(0, recipes)  # recipes share helpers from their _*.py modules
    for f in sorted(os.listdir(recipes)):
        if not f.endswith(".py") or f.startswith("_"):
            continue
        try:
            for name, img, keyed in load_recipe(os.path.join(recipes, f)).build(art):
                if name in art.results:
                    raise ArtError(f"picture '{name}' made twice")
                art.results[name] = (img, keyed)
        except ArtError as err:
            raise ArtError(f"{f}: {err}") from None
        except Exception as err:  # a fault in a recipe script: name it and where
            raise ArtError(f"{f}: {type(err).__name__}: {err}") from None
    return art


def main(argv):
    argv = list(argv)
    options = {}
    while len(argv) > 2 and argv[1] in ("--po", "--font"):
        options[argv[1]] = argv[2]
        del argv[1:3]
    po_dir, font = options.get("--po"), options.get("--font")
    if len(argv) == 3 and argv[1] == "--names":
        try:
            print("\n".join(sorted(build_all(argv[2], po_dir, names_only=True).results)))
        except (ArtError, CatalogError, OSError, ValueError) as err:
            print(f"build_pictures: {err}", file=sys.stderr)
            return 1
        return 0
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    assets, out = argv[1:3]
    expected = set(argv[3:])
    try:
        art = build_all(assets, po_dir, font)
        made = set(art.results)
        if expected and made != expected:
            raise ArtError(f"pictures missing: {sorted(expected - made)}; not expected: {sorted(made - expected)}")
        os.makedirs(out, exist_ok=True)
        for name, (img, keyed) in sorted(art.results.items()):
            art.save(img, os.path.join(out, name + ".png"), keyed)
    except (ArtError, CatalogError, OSError, ValueError) as err:
        print(f"build_pictures: {err}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
