"""The game's facts as its code names them, for the Python tools and checks:
the number of rooms (src/rules/room_count.h), the data folder's layout
(src/platform/data_layout.h), the blocks and kinds of wall
(src/rules/block_set.h) and the rooms of a fixed area (src/rules/board.h)."""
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


def data_files():
    """The files of the game's data beside its folders: font.ttf."""
    return _names("Files")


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

