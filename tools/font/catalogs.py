"""The characters a game text may need: every msgstr of gettext catalogs (.po)."""

import re

_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "a": "\a", "b": "\b",
            "f": "\f", "v": "\v", "?": "?", "'": "'"}
_KEYWORD = re.compile(r'^(msgctxt|msgid|msgid_plural|msgstr(?:\[\d+\])?)\s+(".*")\s*$')


class CatalogError(Exception):
    pass


def _unquote(text, where):
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise CatalogError(f"{where}: expected a quoted string")
    body, out, i = text[1:-1], [], 0
    while i < len(body):
        c = body[i]
        if c == '"':
            raise CatalogError(f"{where}: unescaped quote")
        if c != "\\":
            out.append(c)
            i += 1
            continue
        if i + 1 >= len(body):
            raise CatalogError(f"{where}: a lone backslash ends the string")
        nxt = body[i + 1]
        if nxt in _ESCAPES:
            out.append(_ESCAPES[nxt])
            i += 2
        elif nxt in "01234567":
            digits = re.match(r"[0-7]{1,3}", body[i + 1:]).group(0)
            out.append(chr(int(digits, 8)))
            i += 1 + len(digits)
        else:
            raise CatalogError(f"{where}: unknown escape '\\{nxt}'")
    return "".join(out)


def translations(path):
    """(msgid, [msgstr...]) of every entry of one catalog the game would use: the
    header, obsolete (#~) and fuzzy entries left out, as msgfmt leaves them."""
    entries, entry, field, fuzzy = [], None, None, False
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")

    def finish():
        if entry and entry.get("msgid") and not entry.get("fuzzy"):
            strs = [v for k, v in sorted(entry.items()) if k.startswith("msgstr")]
            entries.append((entry["msgid"], strs))

    for number, raw in enumerate(lines, 1):
        line, where = raw.strip(), f"{path}:{number}"
        if line.startswith("#,") and "fuzzy" in line[2:].replace(",", " ").split():
            fuzzy = True
        if line == "" or line.startswith("#"):
            continue
        m = _KEYWORD.match(line)
        if m:
            key = m.group(1)
            if key in ("msgctxt", "msgid") and entry is not None and any(k.startswith("msgstr") for k in entry):
                finish()
                entry = None
            if entry is None:
                entry, fuzzy = {"fuzzy": fuzzy}, False
            field = key
            entry[field] = _unquote(m.group(2), where)
        elif line.startswith('"') and field is not None:
            entry[field] += _unquote(line, where)
        else:
            raise CatalogError(f"{where}: cannot read '{line}'")
    finish()
    return entries


def characters(paths):
    """Code point -> the first catalog that uses it, over every translation of every
    catalog; line breaks and tabs are layout, not glyphs."""
    used = {}
    for path in paths:
        for _, strs in translations(path):
            for text in strs:
                for c in text:
                    if c not in "\n\t\r":
                        used.setdefault(ord(c), path)
    return used
