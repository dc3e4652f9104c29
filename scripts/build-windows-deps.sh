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

# shellcheck source=scripts/lib.sh
source "$here/lib.sh"

command -v "$cc" >/dev/null || die "$cc is missing (Debian package gcc-mingw-w64-x86-64-posix; run scripts/install-deps.sh windows)"
command -v "$cxx" >/dev/null || die "$cxx is missing (Debian package g++-mingw-w64-x86-64-posix; run scripts/install-deps.sh windows)"
command -v "$host-ar" >/dev/null || die "$host-ar is missing (Debian package binutils-mingw-w64-x86-64)"
command -v cmake >/dev/null || die "cmake is missing (Debian package cmake)"
command -v dpkg-source >/dev/null || die "dpkg-source is missing (Debian package dpkg-dev)"

lib_cc=$cc lib_ar=$host-ar
# shellcheck source=scripts/static-libs.sh
source "$here/static-libs.sh"
begin_build "$("$cc" --version | head -1)" licences
build_codec_libs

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

build_sdl2_libs
end_build
