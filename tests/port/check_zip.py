#!/usr/bin/python3
"""Checks pentavale.zip as the ports collection takes it: the launcher (its
header line) and the port folder's files, port.json's fields (min_glibc no
older than the executables need), gameinfo.xml, the pictures' sizes, an
executable for each architecture, the data and the licences, and no SDL2
shipped.

Usage: check_zip.py ZIP
"""
import io
import os
import json
import re
import stat
import struct
import sys
import xml.etree.ElementTree as ET
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import game_facts  # noqa: E402

ELF_MACHINES = {"aarch64": 183, "armhf": 40}
REQUIRED = ["port.json", "README.md", "screenshot.png", "cover.png", "gameinfo.xml",
            *game_facts.data_files(), "licenses/LICENSE", "licenses/LICENSE-DATA"]
REQUIRED += [f"levels/level{n}.lev" for n in range(1, game_facts.room_count() + 1)]
REQUIRED += game_facts.catalog_files()
REQUIRED += [f"pentavale.{arch}" for arch in ELF_MACHINES]
# The collection's launchers name their zip and themselves on line 2.
LAUNCHER_HEAD = ["#!/bin/bash", "# PORTMASTER: pentavale.zip, Pentavale.sh"]
# port.json's fields, as the collection's current version has them.
ATTR_KEYS = {"title", "porter", "desc", "desc_md", "inst", "inst_md", "genres", "image", "rtr", "exp",
             "runtime", "store", "availability", "reqs", "arch", "min_glibc"}


def glibc_version(text):
    return tuple(int(n) for n in text.split("."))


def newest_glibc(program):
    """The newest GLIBC_x.y symbol version an executable asks for."""
    found = re.findall(rb"GLIBC_(\d+\.\d+(?:\.\d+)?)\x00", program)
    return max((glibc_version(v.decode()) for v in found), default=None)


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", data[16:24])


def problems(path):
    with zipfile.ZipFile(path) as z:
        infos = {i.filename: i for i in z.infolist()}
        names = set(infos)
        read = z.read
        top = {n.split("/")[0] for n in names}
        if top != {"Pentavale.sh", "pentavale"}:
            yield f"the zip's top level is {sorted(top)}, not Pentavale.sh and pentavale/"
        if "Pentavale.sh" in infos and not (infos["Pentavale.sh"].external_attr >> 16) & stat.S_IXUSR:
            yield "Pentavale.sh is not executable"
        if "Pentavale.sh" in infos and read("Pentavale.sh").decode().split("\n")[:2] != LAUNCHER_HEAD:
            yield f"Pentavale.sh does not begin with the collection's lines {LAUNCHER_HEAD}"
        for name in REQUIRED:
            if "pentavale/" + name not in names:
                yield f"pentavale/{name} is missing"
        for kind in (folder + "/" for folder in game_facts.data_folders()):
            if not any(n.startswith("pentavale/" + kind) and not n.endswith("/") for n in names):
                yield f"pentavale/{kind} is empty or missing"
        if not any(n.startswith("pentavale/licenses/") and n.endswith(".copyright") for n in names):
            yield "no library's copyright file in pentavale/licenses/"
        for name in names:
            if "libSDL2-2.0.so" in name:
                yield f"{name}: SDL2 comes from the device and is never shipped"
            folder = name.split("/")[1] if name.count("/") > 1 else ""
            if folder.startswith("libs.") and folder[5:] not in ELF_MACHINES:
                yield f"{name}: libs folder of an unknown architecture"

        for arch, machine in ELF_MACHINES.items():
            name = f"pentavale/pentavale.{arch}"
            if name in names:
                head = read(name)[:20]
                if head[:4] != b"\x7fELF" or struct.unpack("<H", head[18:20])[0] != machine:
                    yield f"{name} is not an {arch} program"
                if not (infos[name].external_attr >> 16) & stat.S_IXUSR:
                    yield f"{name} is not executable"

        for name, smallest in (("screenshot.png", (640, 480)), ("cover.png", (1, 1))):
            if "pentavale/" + name in names:
                size = png_size(read("pentavale/" + name))
                if not size or size[0] < smallest[0] or size[1] < smallest[1]:
                    yield f"pentavale/{name} is {size}, not a PNG of at least {smallest}"

        if "pentavale/port.json" in names:
            try:
                port = json.loads(read("pentavale/port.json"))
            except ValueError as e:
                yield f"port.json is not valid JSON: {e}"
                port = None
            if port is not None:
                attr = port.get("attr", {})
                expected = {"version": 4, "name": "pentavale.zip", "items": ["Pentavale.sh", "pentavale"],
                            "items_opt": []}
                for key, value in expected.items():
                    if port.get(key) != value:
                        yield f"port.json: {key} is {port.get(key)!r}, not {value!r}"
                for key in ("title", "desc", "inst"):
                    if not isinstance(attr.get(key), str) or not attr[key].strip():
                        yield f"port.json: attr.{key} is missing or empty"
                if not attr.get("genres") or not all(isinstance(g, str) for g in attr["genres"]):
                    yield "port.json: attr.genres is not a list of genres"
                if sorted(attr.get("arch") or []) != sorted(ELF_MACHINES):
                    yield f"port.json: attr.arch is {attr.get('arch')!r}, not {sorted(ELF_MACHINES)}"
                if attr.get("rtr") is not True:
                    yield "port.json: not marked ready to run (attr.rtr)"
                if set(attr) != ATTR_KEYS:
                    yield f"port.json: attr lacks {sorted(ATTR_KEYS - set(attr))}, has unknown {sorted(set(attr) - ATTR_KEYS)}"
                try:
                    min_glibc = glibc_version(attr.get("min_glibc") or "")
                except ValueError:
                    min_glibc = None
                    yield f"port.json: attr.min_glibc is {attr.get('min_glibc')!r}, not a version"
                for arch in ELF_MACHINES:
                    name = f"pentavale/pentavale.{arch}"
                    needed = newest_glibc(read(name)) if name in names else None
                    if min_glibc and needed and needed > min_glibc:
                        yield (f"{name} needs glibc {'.'.join(map(str, needed))}, newer than port.json's "
                               f"min_glibc {attr['min_glibc']}")

        if "pentavale/gameinfo.xml" in names:
            try:
                game = ET.parse(io.BytesIO(read("pentavale/gameinfo.xml"))).getroot().find("game")
                if game is None or game.findtext("path") != "./Pentavale.sh":
                    yield "gameinfo.xml does not name ./Pentavale.sh"
                elif (game.findtext("image") or "").removeprefix("./") not in names:
                    yield f"gameinfo.xml's image {game.findtext('image')} is not in the zip"
            except ET.ParseError as e:
                yield f"gameinfo.xml is not well-formed: {e}"

        if "pentavale/README.md" in names:
            readme = read("pentavale/README.md").decode()
            if "## Controls" not in readme:
                yield "the port's README.md has no controls"
            for button in ("| D-pad", "| Start", "| Select", "| L |", "| R |", "face button"):
                if button not in readme:
                    yield f"the port's controls do not name {button.strip('| ')}"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    found = list(problems(sys.argv[1]))
    for p in found:
        print(f"check_zip: {p}", file=sys.stderr)
    if found:
        sys.exit(1)
    print(f"ok: {sys.argv[1]} holds the launcher and a complete port folder")


if __name__ == "__main__":
    main()
