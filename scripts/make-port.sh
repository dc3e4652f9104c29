#!/usr/bin/env bash
# Makes pentavale.zip for the handhelds' ports collection: the game
# cross-built for aarch64 and armhf against the Debian 11 roots, its data,
# the launcher, the collection's files and the licences of everything linked
# in. Prints the executables' and the zip's sizes.
#
#   scripts/make-port.sh [BUILD_PREFIX]   builds in BUILD_PREFIX-aarch64 and
#                                         BUILD_PREFIX-armhf, writes
#                                         BUILD_PREFIX/pentavale.zip
#                                         (default build-port-game)
set -euo pipefail
prefix=$(realpath -m "${1:-$(dirname "$0")/../build-port-game}")
cd "$(dirname "$0")/.."
source scripts/lib.sh
install_deps play port

declare -A triplet=([aarch64]=aarch64-linux-gnu [armhf]=arm-linux-gnueabihf)
declare -A root
for arch in aarch64 armhf; do
  root[$arch]=$(timeout 1800 scripts/build-port-deps.sh "$arch")
  build=$prefix-$arch
  fresh_build "$build" PV_PORT_ROOT "${root[$arch]}"
  cmake -S . -B "$build" --toolchain "$PWD/cmake/port-$arch.cmake" -DPV_PORT_ROOT="${root[$arch]}" \
        -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j2 --target pentavale
done
# The rooms are written by each architecture's converter under qemu: the
# same files, or one of them is wrong.
diff -r "$prefix-aarch64/game/levels" "$prefix-armhf/game/levels" >/dev/null ||
  die "the aarch64 and armhf builds wrote different rooms"

stage=$prefix/stage
port=$stage/pentavale
rm -rf "$stage" "$prefix/pentavale.zip"
mkdir -p "$port/licenses"
cp packaging/port/Pentavale.sh "$stage/"
cp packaging/port/pentavale/port.json packaging/port/pentavale/README.md \
   packaging/port/pentavale/gameinfo.xml "$port/"
game=$prefix-aarch64/game
while read -r part; do cp -r "$game/$part" "$port/"; done <"$prefix-aarch64/data-layout.txt"
for arch in aarch64 armhf; do
  "${triplet[$arch]}-strip" -o "$port/pentavale.$arch" "$prefix-$arch/game/pentavale"
done
tests/port/check_linkage.sh "$port/pentavale.aarch64" "$port/pentavale.armhf"

# A room in play, at twice the game's size; the cover puts the title above it.
cp docs/screenshots/room.png "$port/screenshot.png"
/usr/bin/python3 - docs/screenshots/title.png docs/screenshots/room.png "$port/cover.png" <<'PY'
import sys
from PIL import Image
top, bottom = (Image.open(p).convert("RGB") for p in sys.argv[1:3])
cover = Image.new("RGB", (top.width, top.height + bottom.height))
cover.paste(top, (0, 0))
cover.paste(bottom, (0, top.height))
cover.save(sys.argv[3], optimize=True)
PY

# Licences: the game's own, and Debian's copyright file of every library
# linked in statically (SDL2 comes from the device and is not shipped).
cp LICENSE "$port/licenses/LICENSE"
cp LICENSE-DATA "$port/licenses/LICENSE-DATA"
packages=(gcc-10-base)  # the C++ runtime
for arch in aarch64 armhf; do
  for lib in $(grep -o '[^ /]*\.a\b' "$prefix-$arch/src/CMakeFiles/pentavale.dir/link.txt" | grep -v '^libpv_'); do
    case $lib in
      libSDL2_image.a) packages+=(libsdl2-image) ;;
      libSDL2_mixer.a) packages+=(libsdl2-mixer) ;;
      libSDL2_ttf.a) packages+=(libsdl2-ttf) ;;
      libvorbis.a | libvorbisfile.a) packages+=(libvorbis0a) ;;
      libogg.a) packages+=(libogg0) ;;
      libfreetype.a) packages+=(libfreetype6) ;;
      libpng16.a) packages+=(libpng16-16) ;;
      libz.a) packages+=(zlib1g) ;;
      libbrotlidec.a | libbrotlicommon.a) packages+=(libbrotli1) ;;
      *) die "$lib is linked in, but whose licence it is goes unsaid here" ;;
    esac
  done
done
for package in $(printf '%s\n' "${packages[@]}" | sort -u); do
  cp "${root[aarch64]}/usr/share/doc/$package/copyright" "$port/licenses/$package.copyright"
done

deterministic_zip "$prefix/pentavale.zip" "$stage" Pentavale.sh pentavale

echo "pentavale.aarch64, stripped: $(file_size "$port/pentavale.aarch64")"
echo "pentavale.armhf, stripped: $(file_size "$port/pentavale.armhf")"
echo "$prefix/pentavale.zip: $(file_size "$prefix/pentavale.zip")"
