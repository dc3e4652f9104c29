#!/usr/bin/python3
# Checks the browser page's zip for game hosts: the page's files with index.html at its root, made the same every time.
"""Usage: check_zip.py PAGE_DIR ZIP_FILE"""
import os
import subprocess
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))


def page_files(page):
    """Every file under the page, as paths with "/" (the music lies in a folder)."""
    return sorted(os.path.relpath(os.path.join(folder, name), page).replace(os.sep, "/")
                  for folder, _, names in os.walk(page) for name in names)


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    page, zip_name = argv[1:]
    problems = []
    with zipfile.ZipFile(zip_name) as z:
        infos = z.infolist()
        names = [i.filename for i in infos]
        if names != page_files(page):
            problems.append(f"the zip holds {names}, the page {page_files(page)}")
        if "index.html" not in names:
            problems.append("no index.html at the zip's root")
        for i in infos:
            with open(os.path.join(page, i.filename), "rb") as f:
                if z.read(i) != f.read():
                    problems.append(f"{i.filename} differs from the page's")
            if i.date_time != (1980, 1, 1, 0, 0, 0) or (i.external_attr >> 16) != 0o644:
                problems.append(f"{i.filename} keeps its time or mode")
    # Made again from the same files, the zip is the same byte for byte.
    with tempfile.TemporaryDirectory() as scratch:
        again = os.path.join(scratch, "again.zip")
        copy = os.path.join(scratch, "page")
        os.mkdir(copy)
        for name in page_files(page):
            if name != "index.html":
                os.makedirs(os.path.dirname(os.path.join(copy, name)), exist_ok=True)
                with open(os.path.join(page, name), "rb") as f, open(os.path.join(copy, name), "wb") as g:
                    g.write(f.read())
        # index.html is made from its source; the page's own copy serves as one.
        src = os.path.join(scratch, "src")
        os.mkdir(src)
        for name, source in (("index.html", os.path.join(page, "index.html")),
                             ("sw.js", os.path.join(HERE, "..", "..", "web", "sw.js"))):
            with open(source, "rb") as f, open(os.path.join(src, name), "wb") as g:
                g.write(f.read())
        # Its facts are filled in already: no fact is asked of the file.
        facts = os.path.join(scratch, "facts.json")
        with open(facts, "w") as f:
            f.write("{}")
        subprocess.run([sys.executable, os.path.join(HERE, "..", "..", "tools", "web", "finish_page.py"),
                        "--facts", facts, src, copy, again], check=True)
        with open(again, "rb") as f, open(zip_name, "rb") as g:
            if f.read() != g.read():
                problems.append("made again from the same files the zip differs")
    for p in problems:
        print(f"check_zip: {p}", file=sys.stderr)
    if not problems:
        print(f"ok  the page's zip: {len(names)} files, index.html at its root, the same when made again")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
