# Shell functions the static library builds share (sourced by
# build-web-deps.sh, build-windows-deps.sh and build-port-deps.sh): compiling
# a library's files with the build's C compiler, and the recipes of the
# libraries built the same way for every target.
#
# The caller sets: lib_cc (the C compiler), lib_ar (its ar), jobs, cache
# (the cache folder), source_packages (for debian-sources.sh), and the
# functions say and die (scripts/lib.sh); begin_build then sets work (a
# scratch folder holding the unpacked sources in $work/src) and prefix
# (where include/ and lib/ go), and end_build marks the prefix complete. Licence texts are kept in $prefix/licences
# when that folder exists. A build into a root of its own instead sets work
# and prefix itself, and may set lib_out (the folder of the archives,
# default $prefix/lib), add to lib_cflags (the flags of every file) and set
# lib_include (the other libraries' headers, default $prefix/include).
# shellcheck shell=bash disable=SC2154  # the caller sets them, as said above

# shellcheck source=scripts/debian-sources.sh
source "$(dirname "${BASH_SOURCE[0]}")/debian-sources.sh"

lib_cflags=(-O2 -fno-common)

# begin_build COMPILER_VERSION [FOLDER...]: picks the source packages'
# versions; the prefix for those, this compiler and the recipes (the calling
# script and this file). Already built, it is printed and the script ends;
# else it is made anew, with include/, lib/ and the FOLDERs, and the sources
# are fetched into $work/src.
begin_build() {
  local key
  enable_sources
  pick_sources
  key=$( (echo "$picked"; echo "$1"; cat "$0" "${BASH_SOURCE[0]}") | sha256sum | cut -c1-16)
  shift
  prefix=$cache/$key
  if [ -e "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
  fi
  say "building $(echo "$picked" | tr '\n' ' ')into $prefix"
  work=$cache/work-$key
  rm -rf "$work" "$prefix"
  mkdir -p "$work" "$prefix/include" "$prefix/lib"
  local folder
  for folder in "$@"; do mkdir -p "$prefix/$folder"; done
  fetch_picked
  mv "$downloads" "$work/src"
}

# end_build: the prefix complete, the scratch folder gone; prints the prefix.
end_build() {
  rm -rf "$work"
  echo "$picked" >"$prefix/.complete"
  say "done"
  echo "$prefix"
}

# src PACKAGE: the folder of a source package unpacked in $work/src.
src() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

# compile LIB DIR FLAGS... -- FILES...: compiles FILES into $lib_out/libLIB.a.
compile() {
  local lib=$1 dir=$2 out=${lib_out:-$prefix/lib}
  shift 2
  local flags=()
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  local obj=$work/obj/$lib
  mkdir -p "$obj"
  say "compiling $lib ($# files)"
  # shellcheck disable=SC2016  # the inner shell expands them
  printf '%s\n' "$@" | (cd "$dir" && xargs -P "$jobs" -I{} sh -c \
    'f=$0 cc=$1 o=$2; shift 2; "$cc" "$@" -c "$f" -o "$o/$(echo "$f" | tr / _).o"' {} "$lib_cc" "$obj" \
    "${lib_cflags[@]}" "${flags[@]}") || die "compiling $lib failed"
  rm -f "$out/lib$lib.a"
  "$lib_ar" rcs "$out/lib$lib.a" "$obj"/*.o
}

# licence NAME FILES...: keeps a library's licence texts for shipping.
licence() {
  local name=$1 f
  shift
  [ -d "$prefix/licences" ] || return 0
  for f in "$@"; do
    [ -e "$f" ] || die "the licence file $f of $name is missing"
    cp "$f" "$prefix/licences/$name-$(basename "$f")"
  done
}

# zlib, libpng, libogg, libvorbis (the decoder and vorbisfile) and FreeType
# (the modules a TrueType font needs, without compressed fonts).
build_codec_libs() {
  local d
  d=$(src zlib)
  compile z "$d" -- adler32.c compress.c crc32.c deflate.c \
    infback.c inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c
  cp "$d/zlib.h" "$d/zconf.h" "$prefix/include/"
  licence zlib "$d/debian/copyright"

  d=$(src libpng1.6)
  cp "$d/scripts/pnglibconf.h.prebuilt" "$d/pnglibconf.h"
  compile png "$d" -I"$prefix/include" -- png.c pngerror.c pngget.c pngmem.c pngpread.c pngread.c \
    pngrio.c pngrtran.c pngrutil.c pngset.c pngtrans.c pngwio.c pngwrite.c pngwtran.c pngwutil.c
  cp "$d/png.h" "$d/pngconf.h" "$d/pnglibconf.h" "$prefix/include/"
  licence libpng "$d/LICENSE"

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

  d=$(src libvorbis)
  compile vorbis "$d" -Iinclude -Ilib -I"$prefix/include" -- \
    lib/mdct.c lib/smallft.c lib/block.c lib/envelope.c lib/window.c lib/lsp.c lib/lpc.c \
    lib/analysis.c lib/synthesis.c lib/psy.c lib/info.c lib/floor1.c lib/floor0.c lib/res0.c \
    lib/mapping0.c lib/registry.c lib/codebook.c lib/sharedbook.c lib/lookup.c lib/bitrate.c \
    lib/vorbisfile.c
  mkdir -p "$prefix/include/vorbis"
  cp "$d"/include/vorbis/*.h "$prefix/include/vorbis/"
  licence libvorbis "$d/COPYING"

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
}

# SDL2_image (PNG through libpng), SDL2_mixer (WAV effects, Ogg Vorbis music
# through vorbisfile) and SDL2_ttf, on SDL2's headers in $prefix/include/SDL2.
build_sdl2_libs() {
  local d sdlinc=$prefix/include/SDL2 inc=${lib_include:-$prefix/include}
  d=$(src libsdl2-image)
  # shellcheck disable=SC2046
  compile SDL2_image "$d" -I"$sdlinc" -I"$inc" -DLOAD_PNG -- \
    $(cd "$d" && printf '%s\n' IMG.c IMG_*.c | grep -v IMG_WIC)
  cp "$d/SDL_image.h" "$sdlinc/"
  licence SDL2_image "$d/LICENSE.txt"

  d=$(src libsdl2-mixer)
  # shellcheck disable=SC2046
  compile SDL2_mixer "$d" -I"$sdlinc" -I"$inc" -Iinclude -Isrc -Isrc/codecs \
    -DMUSIC_WAV -DMUSIC_OGG -- \
    $(cd "$d" && ls src/*.c src/codecs/load_aiff.c src/codecs/load_voc.c src/codecs/music_wav.c \
      src/codecs/music_ogg.c src/codecs/mp3utils.c)
  cp "$d/include/SDL_mixer.h" "$sdlinc/"
  licence SDL2_mixer "$d/LICENSE.txt"

  d=$(src libsdl2-ttf)
  compile SDL2_ttf "$d" -I"$sdlinc" -I"$inc" -DTTF_USE_HARFBUZZ=0 -- SDL_ttf.c
  cp "$d/SDL_ttf.h" "$sdlinc/"
  licence SDL2_ttf "$d/LICENSE.txt"
}
