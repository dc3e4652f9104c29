"""The game's facts as its code names them, for the Python tools and checks:
the number of rooms (src/rules/room_count.h), the data folder's layout
(src/platform/data_layout.h), the values of `gamestate`
(src/shell/globals.h), the title menu's rows (src/screens/title_menu.h), the
blocks and kinds of wall (src/rules/block_set.h) and the rooms of a fixed area
(src/rules/board.h), read from the headers, as the build needs them before
anything is built; and the facts file a build writes (facts.json: the
buttons, the screen's size, the board's place, the stage clear frame), named
by $PV_FACTS."""
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def _header(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def room_count():
    """How many rooms the game has."""
    return int(re.search(r"kRoomCount = (\d+);", _header("src/rules/room_count.h")).group(1))


def _names(kind):
    line = re.search(r"kData%s\[\] = \{([^}]*)\}" % kind, _header("src/platform/data_layout.h")).group(1)
    return re.findall(r'"([^"]+)"', line)


def data_folders():
    """The folders of the game's data: graphics, levels, ..."""
    return _names("Folders")


def catalog_files():
    """The language catalogs the data folder holds: locale/LINGUAS and a
    locale/<language>.mo for each language po/LINGUAS lists."""
    with open(os.path.join(ROOT, "po", "LINGUAS"), encoding="utf-8") as f:
        languages = [line.split("#")[0].strip() for line in f]
    return ["locale/LINGUAS"] + ["locale/%s.mo" % code for code in languages if code]


def data_files():
    """The files of the game's data beside its folders: font.ttf, hints.dat."""
    return _names("Files")


def game_states():
    """The values of `gamestate` by name: {"titleScreen": 0, ...}."""
    body = re.search(r"enum GameState : int \{([^}]*)\}", _header("src/shell/globals.h")).group(1)
    return {name: int(n) for name, n in re.findall(r"(\w+) = (\d+)", body)}


def _ints(text):
    return [int(n) for n in re.findall(r"-?\d+", text)]


def title_menu():
    """The title menu (src/screens/title_menu.h): "frame", its box in the
    title picture (x, y, w, h), and "border", its wood; "cursor_x" and
    "row_cursor_y", the cursor's place in each row; "label_dx", "label_dy"
    and "row_height", each row's label from there and its height;
    "entries", the entries' names top to bottom (newGame, ...)."""
    text = _header("src/screens/title_menu.h")

    def value(name):
        return _ints(re.search(r"\b%s(?:\[\])? = ([^;]*);" % name, text).group(1))

    entries = re.search(r"enum class TitleEntry \{([^}]*)\}", text).group(1)
    return {
        "frame": tuple(value("kFrame")),
        "border": value("kFrameBorder")[0],
        "cursor_x": value("kCursorX")[0],
        "row_cursor_y": value("kRowCursorY"),
        "label_dx": value("kLabelDX")[0],
        "label_dy": value("kLabelDY")[0],
        "row_height": value("kRowHeight")[0],
        "entries": [e.strip() for e in entries.split(",") if e.strip()],
    }


def blocks():
    """The blocks in number order, each (number, shape letter, first room)."""
    rows = re.findall(r"\{(\d+), '([A-Z])', (\d+)\},", _header("src/rules/block_set.h"))
    return [(int(n), letter, int(first)) for n, letter, first in rows]


def wall_kinds():
    """The kinds of wall in order (kind n is a room cell's value -n), each (mark, name)."""
    return re.findall(r"\{wall::\w+, '(.)', \"([^\"]+)\"\},", _header("src/rules/block_set.h"))


def fixed_areas():
    """Room -> the set of (x, y) cells of its fixed area to fill, for the rooms
    whose area the game fixes instead of their walls."""
    areas = {}
    for room, spans in re.findall(r"\{(\d+), \{((?:\{[\d, ]+\},? ?)+)\}, \d\},", _header("src/rules/board.h")):
        cells = set()
        for left, top, right, bottom in re.findall(r"\{(\d+), (\d+), (\d+), (\d+)\}", spans):
            cells |= {(x, y) for x in range(int(left), int(right) + 1) for y in range(int(top), int(bottom) + 1)}
        areas[int(room)] = cells
    return areas


def facts():
    """The build's facts file as a dict; exits with a message when $PV_FACTS
    names none."""
    path = os.environ.get("PV_FACTS", "")
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as err:
        raise SystemExit(f"pentavale: no facts file (PV_FACTS names a build's facts.json): {err}")


def buttons():
    """Button name ("up", "upLeft", ..., "undo") -> the pad's number."""
    return facts()["buttons"]


def screen_size():
    """The screen's (width, height) in pixels."""
    screen = facts()["screen"]
    return screen["width"], screen["height"]


def cell_box(x, y):
    """Board cell (x, y)'s square on the screen: (left, top, size, size)."""
    board = facts()["board"]
    size = board["cellSize"]
    return board["left"] + size * x, board["top"] + size * y, size, size


def stage_clear_frame():
    """Where the stage clear screen draws its frame: (x, y)."""
    frame = facts()["stageClearFrame"]
    return frame["x"], frame["y"]


def hint_lists_file():
    """The data file of the hint lists made at build time (kHintListsFile)."""
    index = re.search(r"kHintListsFile = kDataFiles\[(\d+)\]", _header("src/platform/data_layout.h")).group(1)
    return data_files()[int(index)]
