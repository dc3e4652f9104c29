#!/usr/bin/python3
# The browser page's own texts: found in web/index.html for the template, and looked up in the built catalogs for the page.
"""Usage: page_texts.py INDEX_HTML OUT_PO

Writes OUT_PO, the page's texts as entries of context "page" for
tools/text/make_template.sh to join to the template: every aria-label
of two letters or more in a row (a single button letter stays), the text of
every element marked data-text, and every tr("...") of the page's script.
finish_page.py looks the same texts up in the game's catalogs.
"""
import gettext
import html.parser
import os
import re
import sys

CONTEXT = "page"
SCRIPT_TEXT = re.compile(r'\btr\("((?:[^"\\]|\\.)*)"\)')
WORD = re.compile(r"[^\W\d_]{2}")
NOTES = {
    "label": "TRANSLATORS: on the browser page, what a screen reader says for a control or the game.",
    "text": "TRANSLATORS: a line of the browser page, shown around the game.",
}


class _Finder(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.found = []     # (text, kind) in the page's order
        self.marked = []    # the open elements, whether each is marked data-text
        self.script = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        label = attrs.get("aria-label")
        if label and WORD.search(label):
            self.found.append((label, "label"))
        self.script = tag == "script"
        if tag not in ("meta", "link", "path", "rect", "br", "img", "input"):
            self.marked.append(["", "data-text" in attrs])

    def handle_endtag(self, tag):
        self.script = False
        if tag in ("meta", "link", "path", "rect", "br", "img", "input") or not self.marked:
            return
        text, marked = self.marked.pop()
        if marked:
            self.found.append((" ".join(text.split()), "text"))

    def handle_data(self, data):
        if self.script:
            for m in SCRIPT_TEXT.finditer(data):
                self.found.append((m.group(1).encode().decode("unicode_escape"), "text"))
        elif self.marked:
            self.marked[-1][0] += data


def page_texts(page_html):
    """The page's texts in English, each once, in the page's order, with
    their kind ("label" or "text")."""
    finder = _Finder()
    finder.feed(page_html)
    finder.close()
    seen, texts = set(), []
    for text, kind in finder.found:
        if text and text not in seen:
            seen.add(text)
            texts.append((text, kind))
    return texts


def translations(page_html, locale_dir):
    """{language: {English: text}} for each language locale_dir/LINGUAS
    lists, from its locale_dir/<language>.mo; texts not translated left out."""
    with open(os.path.join(locale_dir, "LINGUAS"), encoding="utf-8") as f:
        languages = [line.split("#")[0].strip() for line in f]
    texts = [text for text, _ in page_texts(page_html)]
    out = {}
    for language in filter(None, languages):
        with open(os.path.join(locale_dir, language + ".mo"), "rb") as f:
            catalog = gettext.GNUTranslations(f)
        said = {}
        for text in texts:
            translated = catalog.pgettext(CONTEXT, text)
            if translated != text:
                said[text] = translated
        out[language] = said
    return out


def _quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        with open(argv[1], encoding="utf-8") as f:
            texts = page_texts(f.read())
        with open(argv[2], "w", encoding="utf-8") as f:
            f.write('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n')
            for text, kind in texts:
                f.write(f"\n#. {NOTES[kind]}\n#: web/index.html\n")
                if "%s" in text:
                    f.write("#, c-format\n")
                f.write(f'msgctxt "{CONTEXT}"\nmsgid {_quoted(text)}\nmsgstr ""\n')
    except OSError as err:
        print(f"page_texts: {err}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
