#!/usr/bin/env bash
# Makes the files sdl2_libraries_check reads: a 4×2 PNG, a short WAV, half a
# second of Ogg Vorbis at 22050 Hz and the game's own font.
#
#   make_inputs.sh OUT_DIR SOURCE_DIR
set -euo pipefail
out=$1 top=$2
mkdir -p "$out"
/usr/bin/python3 - "$out/picture.png" <<'PY'
import sys
from PIL import Image
picture = Image.new("RGB", (4, 2), (0, 0, 0))
picture.putpixel((0, 0), (255, 0, 255))
picture.putpixel((3, 1), (12, 34, 56))
picture.save(sys.argv[1])
PY
sox -n -r 22050 -c 1 -b 16 "$out/sound.wav" synth 0.25 sine 880
sox -n -r 22050 -c 2 -b 16 "$out/music.wav" synth 0.5 sine 440
oggenc -Q -o "$out/music.ogg" "$out/music.wav"
rm "$out/music.wav"
/usr/bin/python3 "$top/tools/font/make_font.py" -o "$out/font.ttf" "$top"/assets/font/*.txt
