#!/usr/bin/python3
"""Checks pentavale-windows-x86_64.zip as players get it: one folder
Pentavale/ holding pentavale.exe (a stripped 64-bit Windows GUI program with
its icon, version and manifest resources that imports only Windows' own
DLLs), the data, README.txt with Windows line ends, and the licences of the
game and of everything linked in; nothing else, and no player's settings.

Usage: check_zip.py ZIP
"""
import pathlib
import struct
import sys
import zipfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))
import game_facts  # noqa: E402

TOP = "Pentavale/"
EXE = TOP + "pentavale.exe"
SHIPPED = {"pentavale.exe", "README.txt", "licences", *game_facts.data_folders(), *game_facts.data_files()}
REQUIRED = ["pentavale.exe", "README.txt", *game_facts.data_files(), "licences/LICENSE", "licences/LICENSE-DATA"]
REQUIRED += [f"levels/level{n}.lev" for n in range(1, game_facts.room_count() + 1)]
REQUIRED += game_facts.catalog_files()
# Leftovers of a build or of playing that a zip must not carry.
NOT_SHIPPED = (".a", ".lib", ".o", ".obj", ".pdb", ".debug", ".dbg", ".map", ".exp", ".dll")
# Each library linked in, by the start of its licence files' names, and the
# runtime from the compiler, by a line its copyright file must hold.
LIBRARIES = ["SDL2-", "SDL2_image-", "SDL2_mixer-", "SDL2_ttf-", "freetype-",
             "libogg-", "libvorbis-", "libpng-", "zlib-"]
RUNTIMES = {"gcc-runtime-copyright": "GCC RUNTIME LIBRARY EXCEPTION",
            "mingw-w64-runtime-copyright": "winpthreads"}
# Resource types the build embeds: the icon Explorer shows, the version
# details of the file's properties, the manifest.
RESOURCES = {14: "icon", 16: "version", 24: "manifest"}
MACHINE_AMD64, PE32_PLUS, SUBSYSTEM_GUI = 0x8664, 0x20B, 2
DIR_IMPORT, DIR_RESOURCE, DIR_DELAY_IMPORT = 1, 2, 13


def windows_dlls():
    lines = (pathlib.Path(__file__).with_name("windows_dlls.txt").read_text().splitlines())
    return {line.strip().lower() for line in lines if line.strip() and not line.startswith("#")}


class PE:
    """The parts of a PE image's headers the checks read."""

    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("no MZ header")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        (self.machine, count, _, self.symbols, self.symbol_count,
         optional_size, _) = struct.unpack_from("<HHIIIHH", data, pe + 4)
        optional = pe + 24
        self.magic = struct.unpack_from("<H", data, optional)[0]
        if self.magic != PE32_PLUS:
            return
        self.image_base = struct.unpack_from("<Q", data, optional + 24)[0]
        self.subsystem = struct.unpack_from("<H", data, optional + 68)[0]
        directories = struct.unpack_from("<I", data, optional + 108)[0]
        self.directories = [struct.unpack_from("<II", data, optional + 112 + 8 * i)
                            for i in range(directories)]
        self.sections = []
        for i in range(count):
            name, vsize, va, raw_size, raw = struct.unpack_from("<8sIIII", data, optional + optional_size + 40 * i)
            self.sections.append((self.section_name(name.rstrip(b"\0").decode("latin-1")),
                                  va, max(vsize, raw_size), raw))

    def section_name(self, name):
        # Names longer than eight letters sit in the symbols' string table.
        if name.startswith("/") and name[1:].isdigit() and self.symbols:
            start = self.symbols + 18 * self.symbol_count + int(name[1:])
            return self.data[start:self.data.index(b"\0", start)].decode("latin-1")
        return name

    def directory(self, index):
        return self.directories[index] if index < len(self.directories) else (0, 0)

    def offset(self, rva):
        for _, va, size, raw in self.sections:
            if va <= rva < va + size:
                return raw + rva - va
        raise ValueError(f"address {rva:#x} lies in no section")

    def string(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("latin-1")

    def imports(self):
        """The DLLs the image names, loaded at start or on first use."""
        dlls = []
        # Each table ends with an empty entry or at its directory's size.
        start, size = self.directory(DIR_IMPORT)
        for rva in range(start, start + size if start else 0, 20):
            _, _, _, name, thunks = struct.unpack_from("<IIIII", self.data, self.offset(rva))
            if not name and not thunks:
                break
            dlls.append(self.string(name))
        start, size = self.directory(DIR_DELAY_IMPORT)
        for rva in range(start, start + size if start else 0, 32):
            attributes, name = struct.unpack_from("<II", self.data, self.offset(rva))
            if not name:
                break
            # Old tables hold addresses, not offsets from the image's base.
            dlls.append(self.string(name if attributes & 1 else name - self.image_base))
        return dlls

    def resource_types(self):
        rva, _ = self.directory(DIR_RESOURCE)
        if not rva:
            return set()
        start = self.offset(rva)
        named, numbered = struct.unpack_from("<HH", self.data, start + 12)
        entries = (struct.unpack_from("<I", self.data, start + 16 + 8 * i)[0] for i in range(named + numbered))
        return {entry for entry in entries if not entry & 0x80000000}


def exe_problems(data, allowed):
    try:
        pe = PE(data)
        if pe.machine != MACHINE_AMD64 or pe.magic != PE32_PLUS:
            yield f"{EXE} is not a PE32+ x86-64 image (machine {pe.machine:#x}, magic {pe.magic:#x})"
            return
        if pe.subsystem != SUBSYSTEM_GUI:
            yield f"{EXE} is for subsystem {pe.subsystem}, not the Windows GUI (2): it would open a console"
        names = [name for name, *_ in pe.sections]
        if ".rsrc" not in names or not pe.directory(DIR_RESOURCE)[0]:
            yield f"{EXE} has no resource section"
        else:
            for kind, what in RESOURCES.items():
                if kind not in pe.resource_types():
                    yield f"{EXE} has no {what} resource"
        if pe.symbols or pe.symbol_count or any(n.startswith((".debug", "/")) for n in names):
            yield f"{EXE} is not stripped"
        for dll in pe.imports():
            if dll.lower() not in allowed:
                yield f"{EXE} imports {dll}, which is not one of Windows' own DLLs"
    except ValueError as e:
        yield f"{EXE} is not a valid PE image: {e}"
    except struct.error:
        yield f"{EXE} is not a valid PE image: it ends inside its headers"


def problems(path):
    with zipfile.ZipFile(path) as z:
        sizes = {i.filename: i.file_size for i in z.infolist() if not i.is_dir()}
        names = set(sizes)
        top = {n.split("/")[0] + ("/" if "/" in n else "") for n in names}
        if top != {TOP}:
            yield f"the zip's top level is {sorted(top)}, not the one folder {TOP}"

        for name in REQUIRED:
            if TOP + name not in names:
                yield f"{TOP}{name} is missing"
            elif not sizes[TOP + name]:
                yield f"{TOP}{name} is empty"
        for kind in (folder + "/" for folder in game_facts.data_folders()):
            if not any(n.startswith(TOP + kind) and sizes[n] for n in names):
                yield f"{TOP}{kind} is empty or missing"
        for name in sorted(names):
            inside = name[len(TOP):] if name.startswith(TOP) else name
            if inside.split("/")[-1].lower() in ("settings.dat", "progress.dat"):
                yield f"{name}: a player's settings and progress are never shipped"
            elif inside.lower().endswith(NOT_SHIPPED):
                yield f"{name}: a library, object or debug file is never shipped"
            elif name.startswith(TOP) and inside.split("/")[0] not in SHIPPED:
                yield f"{name} is not part of the game"

        if EXE in names:
            yield from exe_problems(z.read(EXE), windows_dlls())

        if TOP + "README.txt" in names:
            readme = z.read(TOP + "README.txt")
            if readme.count(b"\n") != readme.count(b"\r\n") or readme.count(b"\r") != readme.count(b"\r\n"):
                yield "README.txt does not end every line with CR LF"
            for words in (b"settings.dat", b"%APPDATA%"):
                if words not in readme:
                    yield f"README.txt does not say where the settings live (no {words.decode()})"

        licences = {n[len(TOP + "licences/"):] for n in names if n.startswith(TOP + "licences/") and sizes[n]}
        for library in LIBRARIES:
            if not any(n.startswith(library) for n in licences):
                yield f"no licence of {library[:-1]} in {TOP}licences/"
        for name, words in RUNTIMES.items():
            if name not in licences:
                yield f"{TOP}licences/{name} is missing"
            elif words.encode() not in z.read(TOP + "licences/" + name):
                yield f"{TOP}licences/{name} does not hold {words!r}"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    found = list(problems(sys.argv[1]))
    for p in found:
        print(f"check_zip: {p}", file=sys.stderr)
    if found:
        sys.exit(1)
    with zipfile.ZipFile(sys.argv[1]) as z:
        count = len([i for i in z.infolist() if not i.is_dir()])
    print(f"ok: {sys.argv[1]} holds {TOP} with a GUI pentavale.exe, the 36 rooms, the data, "
          f"README.txt and the licences ({count} files)")


if __name__ == "__main__":
    main()
