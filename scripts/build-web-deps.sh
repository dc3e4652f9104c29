#!/usr/bin/env bash
# Builds the libraries of the browser version (SDL2, SDL2_image with libpng
# and zlib, SDL2_mixer with libogg and libvorbis, SDL2_ttf with FreeType) from
# Debian's source packages with Debian's emcc, each at the newest version
# that can be downloaded. The result is cached outside the source tree, keyed
# by the versions built, the compiler and this script, and rebuilt only when
# missing; its .complete file names the versions. Prints the install prefix
# last.
#
#   scripts/build-web-deps.sh          build if needed, print the prefix
#   PV_WEB_CACHE=DIR ...               cache somewhere else
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cache=${PV_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pentavale-web}
jobs=${PV_WEB_JOBS:-2}
source_packages=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf libpng1.6 zlib libogg libvorbis freetype)
# Debian's emscripten runs its JavaScript tools with node's module path
# pointing at the Debian node packages (acorn).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

say() { echo "build-web-deps: $*" >&2; }
die() { say "$*"; exit 1; }

command -v emcc >/dev/null || die "emcc is missing (Debian package emscripten; run scripts/install-deps.sh web)"
command -v dpkg-source >/dev/null || die "dpkg-source is missing (Debian package dpkg-dev)"

# shellcheck source=scripts/debian-sources.sh
source "$here/debian-sources.sh"
enable_sources
pick_sources

# The versions built, the compiler and this recipe make the key.
key=$( (echo "$picked"; emcc --version | head -1; cat "$0") | sha256sum | cut -c1-16)
prefix=$cache/$key
if [ -e "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

say "building $(echo "$picked" | tr '\n' ' ')into $prefix"
work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/include" "$prefix/lib"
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
  printf '%s\n' "$@" | (cd "$dir" && xargs -P "$jobs" -I{} sh -c \
    'f=$0 o=$1; shift; emcc "$@" -c "$f" -o "$o/$(echo "$f" | tr / _).o"' {} "$obj" "${cflags[@]}" "${flags[@]}") \
    || die "compiling $lib failed"
  rm -f "$prefix/lib/lib$lib.a"
  emar rcs "$prefix/lib/lib$lib.a" "$obj"/*.o
}

# zlib
d=$(src zlib)
compile z "$d" -- adler32.c compress.c crc32.c deflate.c \
  infback.c inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c
cp "$d/zlib.h" "$d/zconf.h" "$prefix/include/"

# libpng
d=$(src libpng1.6)
cp "$d/scripts/pnglibconf.h.prebuilt" "$d/pnglibconf.h"
compile png "$d" -I"$prefix/include" -- png.c pngerror.c pngget.c pngmem.c pngpread.c pngread.c \
  pngrio.c pngrtran.c pngrutil.c pngset.c pngtrans.c pngwio.c pngwrite.c pngwtran.c pngwutil.c
cp "$d/png.h" "$d/pngconf.h" "$d/pnglibconf.h" "$prefix/include/"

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

# libvorbis: the decoder and vorbisfile (no encoder)
d=$(src libvorbis)
compile vorbis "$d" -Iinclude -Ilib -I"$prefix/include" -- \
  lib/mdct.c lib/smallft.c lib/block.c lib/envelope.c lib/window.c lib/lsp.c lib/lpc.c \
  lib/analysis.c lib/synthesis.c lib/psy.c lib/info.c lib/floor1.c lib/floor0.c lib/res0.c \
  lib/mapping0.c lib/registry.c lib/codebook.c lib/sharedbook.c lib/lookup.c lib/bitrate.c \
  lib/vorbisfile.c
mkdir -p "$prefix/include/vorbis"
cp "$d"/include/vorbis/*.h "$prefix/include/vorbis/"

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

# SDL2: the Emscripten back ends, without OpenGL (the game draws in software),
# threads or dynamic loading.
d=$(src libsdl2)
sdlinc=$prefix/include/SDL2
mkdir -p "$sdlinc"
cp "$d"/include/*.h "$sdlinc/"
grep -v -E 'OPENGL|OGL|HAVE_DLOPEN|SDL_LOADSO_DLOPEN|SDL_AUDIO_DRIVER_DISK' \
  "$d/include/SDL_config_emscripten.h" >"$sdlinc/SDL_config.h"
sed -i 's|^#endif /\* _SDL_config_emscripten_h_ \*/|#define SDL_LOADSO_DISABLED 1\n&|' "$sdlinc/SDL_config.h"
grep -q SDL_LOADSO_DISABLED "$sdlinc/SDL_config.h" || die "unexpected SDL_config_emscripten.h"
cp "$sdlinc/SDL_config.h" "$sdlinc/SDL_config_emscripten.h"
sdl_files=$(cd "$d" && ls src/*.c src/atomic/*.c src/audio/*.c src/audio/emscripten/*.c \
  src/audio/dummy/*.c src/cpuinfo/*.c src/dynapi/*.c src/events/*.c src/file/*.c \
  src/filesystem/emscripten/*.c src/haptic/*.c src/haptic/dummy/*.c src/hidapi/SDL_hidapi.c \
  src/joystick/*.c src/joystick/emscripten/*.c src/libm/*.c src/loadso/dummy/*.c \
  src/locale/*.c src/locale/emscripten/*.c src/misc/*.c src/misc/emscripten/*.c src/power/*.c \
  src/power/emscripten/*.c src/render/*.c src/render/software/*.c src/sensor/*.c \
  src/sensor/dummy/*.c src/stdlib/*.c src/thread/*.c src/thread/generic/*.c src/timer/*.c \
  src/timer/unix/*.c src/video/*.c src/video/emscripten/*.c src/video/yuv2rgb/*.c)
# shellcheck disable=SC2086
compile SDL2 "$d" -I"$sdlinc" -Isrc -DUSING_GENERATED_CONFIG_H -- $sdl_files

# SDL2_image: PNG through libpng
d=$(src libsdl2-image)
# shellcheck disable=SC2046
compile SDL2_image "$d" -I"$sdlinc" -I"$prefix/include" -DLOAD_PNG -- \
  $(cd "$d" && ls IMG.c IMG_*.c | grep -v -E 'IMG_WIC')
cp "$d/SDL_image.h" "$sdlinc/"

# SDL2_mixer: WAV effects and Ogg Vorbis music through libvorbisfile
d=$(src libsdl2-mixer)
# shellcheck disable=SC2046
compile SDL2_mixer "$d" -I"$sdlinc" -I"$prefix/include" -Iinclude -Isrc -Isrc/codecs \
  -DMUSIC_WAV -DMUSIC_OGG -- \
  $(cd "$d" && ls src/*.c src/codecs/load_aiff.c src/codecs/load_voc.c src/codecs/music_wav.c \
    src/codecs/music_ogg.c src/codecs/mp3utils.c)
cp "$d/include/SDL_mixer.h" "$sdlinc/"

# SDL2_ttf
d=$(src libsdl2-ttf)
compile SDL2_ttf "$d" -I"$sdlinc" -I"$prefix/include" -DTTF_USE_HARFBUZZ=0 -- SDL_ttf.c
cp "$d/SDL_ttf.h" "$sdlinc/"

rm -rf "$work"
echo "$picked" >"$prefix/.complete"
say "done"
echo "$prefix"
