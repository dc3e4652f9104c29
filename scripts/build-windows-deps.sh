#!/usr/bin/env bash
# Builds the libraries of the Windows version (SDL2, SDL2_image with libpng
# and zlib, SDL2_mixer with libogg and libvorbis, SDL2_ttf with FreeType) as
# static libraries for 64-bit Windows, from Debian's source packages with
# Debian's mingw-w64 cross compiler, each at the newest version that can be
# downloaded. Static, so the game is one .exe that needs only Windows' own
# DLLs. The result is cached outside the source tree, keyed by the versions
# built, the compiler and this script, and rebuilt only when missing; its
# .complete file names the versions. Prints the install prefix last.
#
#   scripts/build-windows-deps.sh      build if needed, print the prefix
#   PV_WIN_CACHE=DIR ...               cache somewhere else
#
# Link a program with:
#   $CXX ... -I$prefix/include/SDL2 -I$prefix/include -Dmain=SDL_main \
#     -L$prefix/lib -lmingw32 -lSDL2main -lSDL2_ttf -lfreetype -lSDL2_mixer \
#     -lvorbis -logg -lSDL2_image -lpng -lz -lSDL2 $(cat $prefix/windows-libs) -static
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cache=${PV_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pentavale-windows}
jobs=${PV_WIN_JOBS:-2}
host=x86_64-w64-mingw32
# The posix-threads variant: the game's C++ may use std::thread; the C
# libraries themselves use Windows' threads either way.
cc=$host-gcc-posix
cxx=$host-g++-posix
source_packages=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf libpng1.6 zlib libogg libvorbis freetype)

say() { echo "build-windows-deps: $*" >&2; }
die() { say "$*"; exit 1; }

command -v "$cc" >/dev/null || die "$cc is missing (Debian package gcc-mingw-w64-x86-64-posix; run scripts/install-deps.sh windows)"
command -v "$cxx" >/dev/null || die "$cxx is missing (Debian package g++-mingw-w64-x86-64-posix; run scripts/install-deps.sh windows)"
command -v "$host-ar" >/dev/null || die "$host-ar is missing (Debian package binutils-mingw-w64-x86-64)"
command -v cmake >/dev/null || die "cmake is missing (Debian package cmake)"
command -v dpkg-source >/dev/null || die "dpkg-source is missing (Debian package dpkg-dev)"

# shellcheck source=scripts/debian-sources.sh
source "$here/debian-sources.sh"
enable_sources
pick_sources

# The versions built, the compiler and this recipe make the key.
key=$( (echo "$picked"; "$cc" --version | head -1; cat "$0") | sha256sum | cut -c1-16)
prefix=$cache/$key
if [ -e "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

say "building $(echo "$picked" | tr '\n' ' ')into $prefix"
work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/include" "$prefix/lib" "$prefix/licences"
fetch_picked
mv "$downloads" "$work/src"
src() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

cflags=(-O2 -fno-common)

# compile LIB DIR FLAGS... -- FILES...: compiles FILES into $prefix/lib/libLIB.a.
compile() {
  local lib=$1 dir=$2
  shift 2
  local flags=()
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  local obj=$work/obj/$lib
  mkdir -p "$obj"
  say "compiling $lib ($# files)"
  # shellcheck disable=SC2016  # the inner shell expands them
  printf '%s\n' "$@" | (cd "$dir" && xargs -P "$jobs" -I{} sh -c \
    'f=$0 cc=$1 o=$2; shift 2; "$cc" "$@" -c "$f" -o "$o/$(echo "$f" | tr / _).o"' {} "$cc" "$obj" \
    "${cflags[@]}" "${flags[@]}") || die "compiling $lib failed"
  rm -f "$prefix/lib/lib$lib.a"
  "$host-ar" rcs "$prefix/lib/lib$lib.a" "$obj"/*.o
}

# licence NAME FILES...: keeps a library's licence texts for shipping.
licence() {
  local name=$1 f
  shift
  for f in "$@"; do
    [ -e "$f" ] || die "the licence file $f of $name is missing"
    cp "$f" "$prefix/licences/$name-$(basename "$f")"
  done
}

# zlib
d=$(src zlib)
compile z "$d" -- adler32.c compress.c crc32.c deflate.c \
  infback.c inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c
cp "$d/zlib.h" "$d/zconf.h" "$prefix/include/"
licence zlib "$d/debian/copyright"

# libpng
d=$(src libpng1.6)
cp "$d/scripts/pnglibconf.h.prebuilt" "$d/pnglibconf.h"
compile png "$d" -I"$prefix/include" -- png.c pngerror.c pngget.c pngmem.c pngpread.c pngread.c \
  pngrio.c pngrtran.c pngrutil.c pngset.c pngtrans.c pngwio.c pngwrite.c pngwtran.c pngwutil.c
cp "$d/png.h" "$d/pngconf.h" "$d/pnglibconf.h" "$prefix/include/"
licence libpng "$d/LICENSE"

# libogg
d=$(src libogg)
cat >"$d/include/ogg/config_types.h" <<'EOF'
#ifndef __CONFIG_TYPES_H__
#define __CONFIG_TYPES_H__
#include <stdint.h>
typedef int16_t ogg_int16_t;
typedef uint16_t ogg_uint16_t;
typedef int32_t ogg_int32_t;
typedef uint32_t ogg_uint32_t;
typedef int64_t ogg_int64_t;
typedef uint64_t ogg_uint64_t;
#endif
EOF
compile ogg "$d" -Iinclude -- src/bitwise.c src/framing.c
mkdir -p "$prefix/include/ogg"
cp "$d"/include/ogg/*.h "$prefix/include/ogg/"
licence libogg "$d/COPYING"

# libvorbis: the decoder and vorbisfile (no encoder)
d=$(src libvorbis)
compile vorbis "$d" -Iinclude -Ilib -I"$prefix/include" -- \
  lib/mdct.c lib/smallft.c lib/block.c lib/envelope.c lib/window.c lib/lsp.c lib/lpc.c \
  lib/analysis.c lib/synthesis.c lib/psy.c lib/info.c lib/floor1.c lib/floor0.c lib/res0.c \
  lib/mapping0.c lib/registry.c lib/codebook.c lib/sharedbook.c lib/lookup.c lib/bitrate.c \
  lib/vorbisfile.c
mkdir -p "$prefix/include/vorbis"
cp "$d"/include/vorbis/*.h "$prefix/include/vorbis/"
licence libvorbis "$d/COPYING"

# FreeType: the modules a TrueType font needs, rendered mono or grey
d=$(src freetype)
mkdir -p "$work/ftconfig/freetype/config"
cat >"$work/ftconfig/freetype/config/ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
EOF
# No compressed fonts: FreeType's zlib support stays out.
sed 's|^#define FT_CONFIG_OPTION_USE_ZLIB|/* & */|' "$d/include/freetype/config/ftoption.h" \
  >"$work/ftconfig/freetype/config/ftoption.h"
compile freetype "$d" -I"$work/ftconfig" -Iinclude -DFT2_BUILD_LIBRARY -- \
  src/base/ftsystem.c src/base/ftinit.c src/base/ftdebug.c src/base/ftbase.c src/base/ftbbox.c \
  src/base/ftbitmap.c src/base/ftglyph.c src/base/ftstroke.c src/base/ftsynth.c src/base/ftmm.c \
  src/base/ftgasp.c src/base/ftfstype.c \
  src/autofit/autofit.c src/truetype/truetype.c src/sfnt/sfnt.c src/psnames/psnames.c \
  src/smooth/smooth.c src/raster/raster.c
cp -r "$d/include/freetype" "$d/include/ft2build.h" "$prefix/include/"
cp "$work"/ftconfig/freetype/config/*.h "$prefix/include/freetype/config/"
licence freetype "$d/LICENSE.TXT" "$d/docs/FTL.TXT"

# SDL2: its own CMake build for Windows, static, with SDL2main (WinMain to
# main). Its video back ends load Direct3D and OpenGL at run time, so they
# add no imports.
d=$(src libsdl2)
say "building SDL2 with CMake"
cmake -S "$d" -B "$work/sdl2" -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=x86_64 \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_RC_COMPILER="$host-windres" \
  -DCMAKE_FIND_ROOT_PATH="/usr/$host" -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER \
  -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  >"$work/sdl2.log" 2>&1 || { tail -20 "$work/sdl2.log" >&2; die "configuring SDL2 (libsdl2) failed"; }
cmake --build "$work/sdl2" -j "$jobs" >>"$work/sdl2.log" 2>&1 ||
  { tail -20 "$work/sdl2.log" >&2; die "building SDL2 (libsdl2) failed"; }
cmake --install "$work/sdl2" >>"$work/sdl2.log" 2>&1 ||
  { tail -20 "$work/sdl2.log" >&2; die "installing SDL2 (libsdl2) failed"; }
sdlinc=$prefix/include/SDL2
if [ ! -e "$sdlinc/SDL.h" ] || [ ! -e "$prefix/lib/libSDL2.a" ] || [ ! -e "$prefix/lib/libSDL2main.a" ]; then
  die "SDL2 (libsdl2) installed no static library"
fi
# The Windows libraries a static SDL2 needs, as its pkg-config file lists
# them (-mwindows, no console, is the program's choice).
sed -n 's/^Libs: *//p' "$prefix/lib/pkgconfig/sdl2.pc" | tr ' ' '\n' | grep '^-l' |
  grep -v -x -e -lSDL2 -e -lmingw32 -e -lSDL2main | awk '!seen[$0]++' | tr '\n' ' ' >"$prefix/windows-libs"
grep -q -- -luser32 "$prefix/windows-libs" || die "SDL2's sdl2.pc lists no Windows libraries"
licence SDL2 "$d/LICENSE.txt"

# SDL2_image: PNG through libpng
d=$(src libsdl2-image)
# shellcheck disable=SC2046
compile SDL2_image "$d" -I"$sdlinc" -I"$prefix/include" -DLOAD_PNG -- \
  $(cd "$d" && printf '%s\n' IMG.c IMG_*.c | grep -v IMG_WIC)
cp "$d/SDL_image.h" "$sdlinc/"
licence SDL2_image "$d/LICENSE.txt"

# SDL2_mixer: WAV effects and Ogg Vorbis music through libvorbisfile
d=$(src libsdl2-mixer)
# shellcheck disable=SC2046
compile SDL2_mixer "$d" -I"$sdlinc" -I"$prefix/include" -Iinclude -Isrc -Isrc/codecs \
  -DMUSIC_WAV -DMUSIC_OGG -- \
  $(cd "$d" && ls src/*.c src/codecs/load_aiff.c src/codecs/load_voc.c src/codecs/music_wav.c \
    src/codecs/music_ogg.c src/codecs/mp3utils.c)
cp "$d/include/SDL_mixer.h" "$sdlinc/"
licence SDL2_mixer "$d/LICENSE.txt"

# SDL2_ttf
d=$(src libsdl2-ttf)
compile SDL2_ttf "$d" -I"$sdlinc" -I"$prefix/include" -DTTF_USE_HARFBUZZ=0 -- SDL_ttf.c
cp "$d/SDL_ttf.h" "$sdlinc/"
licence SDL2_ttf "$d/LICENSE.txt"

rm -rf "$work"
echo "$picked" >"$prefix/.complete"
say "done"
echo "$prefix"
