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

# shellcheck source=scripts/lib.sh
source "$here/lib.sh"

command -v emcc >/dev/null || die "emcc is missing (Debian package emscripten; run scripts/install-deps.sh web)"
command -v dpkg-source >/dev/null || die "dpkg-source is missing (Debian package dpkg-dev)"

lib_cc=emcc lib_ar=emar
# shellcheck source=scripts/static-libs.sh
source "$here/static-libs.sh"
begin_build "$(emcc --version | head -1)"
build_codec_libs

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

build_sdl2_libs
end_build
