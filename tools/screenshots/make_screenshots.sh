#!/bin/sh
# Regenerates docs/screenshots/ from a build: one picture of every screen and
# the contact sheet of all the game's pictures. Builds nothing itself.
set -eu

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: make_screenshots.sh BUILD_DIR [ROOM]" >&2
    echo "  BUILD_DIR: a build with the targets pentavale_screenshots and game_data made" >&2
    echo "  ROOM: the room shown in play and cleared (default 12)" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
tool=$build/tools/screenshots/pentavale_screenshots
game=$build/game
out=$repo/docs/screenshots

if [ ! -x "$tool" ] || [ ! -d "$game/graphics" ]; then
    echo "make_screenshots: $build lacks the tool or the game's data; build them with" >&2
    echo "  cmake --build $build --target pentavale_screenshots game_data -j2" >&2
    exit 1
fi

frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT

# The tool runs in the game folder (the hand's picture is loaded from there
# before anything else) under SDL's dummy drivers.
(cd "$game" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$tool" "$frames" ${2:-})
mkdir "$frames/sheet"
/usr/bin/python3 "$repo/tools/pictures/contact_sheet.py" "$game/graphics" "$frames/sheet/contact-sheet.png" 2

mkdir -p "$out"
# The phone pictures are the browser's own (tests/web/phone_shots.js).
find "$out" -name '*.png' ! -name 'phone-*.png' -delete
/usr/bin/python3 "$here/to_png.py" 2 "$out" "$frames"/*.bmp
# A room seen with each colour-blindness and in grey, four views at the
# game's own size.
mkdir "$frames/plain"
/usr/bin/python3 "$here/to_png.py" 1 "$frames/plain" "$frames/room.bmp"
/usr/bin/python3 "$here/colour_blind.py" "$frames/plain/room.png" "$out/room-colour-blind.png"
# The sheet is drawn at twice the size already.
/usr/bin/python3 "$here/to_png.py" 1 "$out" "$frames/sheet/contact-sheet.png"
ls "$out"
