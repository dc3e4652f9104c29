"""The game's facts as its code names them, for the Python tools and checks:
the number of rooms (src/rules/room_count.h) and the data folder's layout
(src/platform/data_layout.h)."""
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
    """The files of the game's data beside its folders: font.ttf, hints.dat."""
    return _names("Files")


def hint_lists_file():
    """The data file of the hint lists made at build time (kHintListsFile: the second)."""
    return data_files()[1]
