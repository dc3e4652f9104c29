#!/usr/bin/env bash
# Builds the Windows libraries into an empty cache, cross-builds a small check
# program against them (tests/windows/libs_check.cpp), makes sure it imports
# only Windows' own DLLs, and runs it under Debian's wine with SDL's dummy
# drivers on files in a folder whose name has a space and a non-ASCII letter.
#
#   scripts/test-windows-deps.sh [CACHE]
#
# CACHE: a library cache to build in or reuse (default: a new empty one,
# deleted afterwards). Wine's prefix is kept in PV_WINE_PREFIX (default
# ~/.cache/pentavale-wine), since making one takes a while.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
install_deps play windows

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ $# -gt 0 ]; then
  export PV_WIN_CACHE=$1
else
  export PV_WIN_CACHE=$work/cache
fi
start=$(date +%s)
prefix=$(scripts/build-windows-deps.sh | tail -1)
say "libraries in $prefix ($(du -sh "$prefix" | cut -f1), $(($(date +%s) - start)) s)"

host=x86_64-w64-mingw32
exe=$work/libs_check.exe
# shellcheck disable=SC2046
$host-g++-posix -std=c++17 -O2 -Wall -Wextra -o "$exe" tests/windows/libs_check.cpp \
  -I"$prefix/include/SDL2" -I"$prefix/include" -Dmain=SDL_main -mwindows \
  -L"$prefix/lib" -lmingw32 -lSDL2main -lSDL2_ttf -lfreetype -lSDL2_mixer -lvorbis -logg \
  -lSDL2_image -lpng -lz -lSDL2 $(cat "$prefix/windows-libs") -static -s
say "libs_check.exe: $(stat -c %s "$exe") bytes"

# Every DLL it imports must come with Windows (the list the Windows zip's
# check reads too).
imports=$($host-objdump -p "$exe" | awk '/DLL Name:/ {print tolower($3)}' | sort -u)
say "imports: $(echo "$imports" | tr '\n' ' ')"
for dll in $imports; do
  grep -v '^#' tests/windows/windows_dlls.txt | grep -q -x -F "$dll" ||
    die "libs_check.exe imports $dll, which Windows does not have"
done

# The files it loads, made here: a 16x8 picture (left half opaque red, right
# half half-transparent blue), a short beep, an Ogg made from it, a font.
files="$work/Jürgen's files"
mkdir -p "$files"
/usr/bin/python3 - "$files" <<'EOF'
import math, struct, sys, wave, zlib
out = sys.argv[1]
rows = b"".join(b"\0" + b"".join(bytes((255, 0, 0, 255)) if x < 8 else bytes((0, 0, 255, 128))
                                 for x in range(16)) for _ in range(8))
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
with open(out + "/picture.png", "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 16, 8, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
with wave.open(out + "/effect.wav", "wb") as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(22050)
    w.writeframes(b"".join(struct.pack("<h", int(8000 * math.sin(i * 0.1))) for i in range(22050)))
EOF
oggenc -Q -o "$files/music.ogg" "$files/effect.wav"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$files/font.ttf"

wine_prefix
export LC_ALL=C.UTF-8
status=0
(cd "$work" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 wine libs_check.exe "Jürgen's files") \
  >"$work/out.txt" 2>"$work/err.txt" || status=$?
timeout 30 wineserver -w || true  # leave no wine process behind
# Windows' C library ends the lines it prints with CR LF.
tr -d '\r' <"$work/out.txt"
[ "$status" -eq 0 ] || { cat "$work/err.txt" >&2; die "libs_check.exe failed under wine (status $status)"; }
tr -d '\r' <"$work/out.txt" | grep -q -x '0 failed' ||
  die "libs_check.exe printed no result (is its standard output lost?)"
say "passed in $(($(date +%s) - start)) s"
