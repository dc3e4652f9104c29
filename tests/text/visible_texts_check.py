#!/usr/bin/env python3
"""Finds a text in the game's sources that a player could read without its
passing through the lookup: every string literal of the folders that draw
or word what the player reads (SCANNED) must be marked (tr, trc, trn, N_,
NC_), be a line of the debug log or of standard error (printf, fprintf,
perror), hold fewer than two letters in a row, name a file, or be listed
with its reason in not_player_texts.txt beside this check. The platform and
the other rules speak to standard error and the files only.

    visible_texts_check.py SOURCE_DIR
"""
import pathlib
import re
import sys

SCANNED = ("src/screens/", "src/puzzle/", "src/overworld/", "src/program/", "src/shell/", "src/rules/records.",
           "src/rules/text.")
MARKS = {"tr", "trc", "trn", "N_", "NC_"}
LOGS = {"printf", "fprintf", "perror", "puts", "EM_ASM", "EM_ASM_INT", "EM_JS", "emscripten_run_script",
        "emscripten_run_script_string", "static_assert", "SDL_SetHint", "getenv", "setenv"}
FILE_NAME = re.compile(r"(^\.?/|/|\.(png|dat|ttf|lev|ogg|wav|mo|lock|txt|so(\.\d+)*|dll|exe|json|html)$)")


def literals(text):
    """(line, literal, calls around it) for each string literal outside comments and directives."""
    i, line, stack = 0, 1, []
    while i < len(text):
        c = text[i]
        if c == "\n":
            line += 1
        if text.startswith("//", i) or (c == "#" and text[:i].rstrip(" \t").endswith(("\n", ""))
                                        and (i == 0 or text[text.rfind("\n", 0, i) + 1:i].strip() == "")):
            end = text.find("\n", i)
            i = len(text) if end < 0 else end
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            line += text.count("\n", i, end)
            i = end + 2
            continue
        if c == "'":
            m = re.match(r"'(\\.|[^\\'])+'", text[i:])
            i += len(m.group(0)) if m else 1
            continue
        if c == '"':
            raw = re.match(r'R"([^(]*)\((.*?)\)\1"', text[i - 1:], re.S) if text[i - 1:i] == "R" else None
            if raw:
                yield line, raw.group(2), [s for s in stack]
                line += raw.group(0).count("\n")
                i += len(raw.group(0)) - 1
                continue
            m = re.match(r'"(\\.|[^\\"\n])*"', text[i:])
            yield line, m.group(0)[1:-1], [s for s in stack]
            i += len(m.group(0))
            continue
        if c == "(":
            name = re.search(r"([A-Za-z_]\w*)\s*$", text[max(0, i - 80):i])
            stack.append(name.group(1) if name else "")
        elif c == ")" and stack:
            stack.pop()
        i += 1


def main():
    src = pathlib.Path(sys.argv[1]) / "src"
    allowed = {}
    for entry in (pathlib.Path(__file__).parent / "not_player_texts.txt").read_text().splitlines():
        if entry.strip() and not entry.startswith("#"):
            entry = entry.rsplit("  #", 1)[0]
            path, _, literal = entry.partition(": ")
            allowed.setdefault(path, set()).add(literal)
    found = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        name = path.relative_to(src.parent).as_posix()
        if not name.startswith(SCANNED) or "" in allowed.get(name, ()):
            continue
        for line, literal, calls in literals(path.read_text(encoding="utf-8")):
            if MARKS & set(calls) or LOGS & set(calls):
                continue
            if not re.search(r"[A-Za-z]{2}", literal) or FILE_NAME.search(literal):
                continue
            if literal in allowed.get(name, ()):
                continue
            found.append(f"{name}:{line}: \"{literal}\"")
    if found:
        print("Texts a player may read that do not go through tr() (mark them, or list them with why in "
              "tests/text/not_player_texts.txt):")
        print("\n".join(found))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
