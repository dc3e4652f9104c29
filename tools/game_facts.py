"""The game's facts as its code names them, for the Python tools and checks:
the number of rooms (src/rules/room_count.h), the data folder's layout
(src/platform/data_layout.h), the values of `gamestate`
(src/shell/globals.h) and the title menu's rows (src/screens/title_menu.h)."""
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
