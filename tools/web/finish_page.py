#!/usr/bin/python3
# Finishes the browser page after the link: the file sizes for the loading bar, the offline worker and the upload zip.
"""Usage: finish_page.py --facts FACTS_JSON [--catalogs LOCALE_DIR] WEB_SRC PAGE_DIR ZIP_FILE

Gives the data package in PAGE_DIR/pentavale.js a uuid made from
pentavale.data's contents (Emscripten's file packager draws a new one at
every link, so no two builds were alike).
Writes PAGE_DIR/index.html from WEB_SRC/index.html with the sizes of
pentavale.js, .wasm and .data and the list of the files fetched after the
first frame (the music, in PAGE_DIR/music, and the hint lists) filled in, and each "@kind.name@"
replaced by the game's fact of that name in FACTS_JSON (a desktop build's
facts.json: "@button.start@" the number of START, "@screen.width@" the
screen's width), and the page's texts in each language LOCALE_DIR/LINGUAS
lists, from the game's built catalogs there (page_texts.py; without
--catalogs the texts stay as WEB_SRC has them, as when a finished page is
made again), PAGE_DIR/sw.js from
WEB_SRC/sw.js with the list of the files kept for offline play (all but the
worker and the install screenshots) and a cache name made from the page's
contents (so it changes with every build), and ZIP_FILE: the page's files
with index.html at the root, sorted, with fixed times and modes, so the
same files give the same zip byte for byte.
"""
import hashlib
import json
import os
import re
import sys
import uuid
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import game_facts  # noqa: E402
import page_texts  # noqa: E402

LOADED = ["pentavale.js", "pentavale.wasm", "pentavale.data"]
# What the page fetches after the first frame, in this order: the music
# folder's tracks, then the hint lists at the page's root.
LATER = ["music/", game_facts.hint_lists_file()]
ZIP_TIME = (1980, 1, 1, 0, 0, 0)
PACKAGE_UUID = re.compile(r'"package_uuid":"[0-9a-f-]{36}"')
FACT = re.compile(r"@([a-zA-Z]+)\.([a-zA-Z]+)@")


def fix_package_uuid(page):
    """The data package's uuid in pentavale.js, made from the data itself."""
    with open(os.path.join(page, "pentavale.data"), "rb") as f:
        made = uuid.UUID(bytes=hashlib.sha256(f.read()).digest()[:16], version=4)
    path = os.path.join(page, "pentavale.js")
    with open(path, encoding="utf-8") as f:
        script = f.read()
    script, count = PACKAGE_UUID.subn(f'"package_uuid":"{made}"', script)
    if count != 1:
        raise ValueError(f"pentavale.js holds {count} data package uuids, not one")
    with open(path, "w", encoding="utf-8") as f:
        f.write(script)


def page_files(page):
    """Every file of the page but the worker, as paths under it with "/"."""
    found = []
    for folder, _, names in os.walk(page):
        for name in names:
            found.append(os.path.relpath(os.path.join(folder, name), page).replace(os.sep, "/"))
    return sorted(name for name in found if name != "sw.js")


def fill(html, name, value):
    pattern = re.compile(r"var " + name + r" = [\[{].*[\]}];$", re.M)  # a table is one line
    if not pattern.search(html):
        raise ValueError(f"index.html has no {name} table")
    # "</" written "<\/", so no text can end the page's script.
    table = json.dumps(value, ensure_ascii=False).replace("</", "<\\/")
    return pattern.sub(lambda m: f"var {name} = " + table + ";", html, count=1)


def fill_facts(html, facts):
    """Each "@kind.name@" of the page as the fact: kind "button" a number of
    facts["buttons"], any other kind an entry of facts[kind]."""
    def fact(m):
        table = facts.get("buttons" if m.group(1) == "button" else m.group(1))
        if not isinstance(table, dict) or m.group(2) not in table:
            raise ValueError(f"index.html names {m.group(0)}, which the facts file does not hold")
        return str(table[m.group(2)])
    return FACT.sub(fact, html)


def main(argv):
    catalogs = len(argv) == 8 and argv[3] == "--catalogs"
    if len(argv) != (8 if catalogs else 6) or argv[1] != "--facts":
        print(__doc__, file=sys.stderr)
        return 2
    facts_file, locale_dir, (src, page, zip_name) = argv[2], argv[4] if catalogs else None, argv[-3:]
    try:
        fix_package_uuid(page)
        sizes = {name: os.path.getsize(os.path.join(page, name)) for name in LOADED}
        with open(facts_file, encoding="utf-8") as f:
            facts = json.load(f)
        with open(os.path.join(src, "index.html"), encoding="utf-8") as f:
            html = fill_facts(f.read(), facts)
        html = fill(html, "pageFiles", sizes)
        if locale_dir:
            html = fill(html, "pageTexts", page_texts.translations(html, locale_dir))
        names = page_files(page)
        html = fill(html, "laterFiles", [name for later in LATER for name in names
                                         if name == later or (later.endswith("/") and name.startswith(later))])
        with open(os.path.join(page, "index.html"), "w", encoding="utf-8") as f:
            f.write(html)

        files = page_files(page)
        digest = hashlib.sha256()
        for name in files:
            with open(os.path.join(page, name), "rb") as f:
                digest.update(name.encode() + b"\0" + f.read())
        with open(os.path.join(src, "sw.js"), encoding="utf-8") as f:
            worker = f.read()
        worker = worker.replace("@BUILD_ID@", digest.hexdigest()[:16])
        kept = [name for name in files if not name.startswith("screenshot-")]
        worker = worker.replace("@PAGE_FILES@", json.dumps(["./"] + kept))
        with open(os.path.join(page, "sw.js"), "w", encoding="utf-8") as f:
            f.write(worker)

        with zipfile.ZipFile(zip_name + ".tmp", "w", zipfile.ZIP_DEFLATED) as z:
            for name in sorted(files + ["sw.js"]):
                info = zipfile.ZipInfo(name, ZIP_TIME)
                info.external_attr = 0o644 << 16
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(os.path.join(page, name), "rb") as f:
                    z.writestr(info, f.read(), compresslevel=9)
        os.replace(zip_name + ".tmp", zip_name)
    except (OSError, ValueError) as err:
        print(f"finish_page: {err}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
