#!/usr/bin/env bash
# Makes pentavale-windows-x86_64.zip: the game cross-built for 64-bit Windows
# with Debian's mingw-w64 against the static libraries of
# scripts/build-windows-deps.sh (one .exe that needs only Windows' own DLLs),
# its data, a README for players and the licences of everything linked in,
# all in one folder Pentavale/. Checks the zip and prints the executable's
# and the zip's sizes.
#
#   scripts/make-windows.sh [BUILD]   builds in BUILD (default build-windows),
#                                     writes BUILD/pentavale-windows-x86_64.zip
set -euo pipefail
build=$(realpath -m "${1:-$(dirname "$0")/../build-windows}")
cd "$(dirname "$0")/.."
source scripts/lib.sh
install_deps play windows
prefix=$(timeout 1800 scripts/build-windows-deps.sh | tail -1)
fresh_build "$build" PV_WIN_DEPS "$prefix"
cmake -S . -B "$build" --toolchain "$PWD/cmake/windows-x86_64.cmake" -DPV_WIN_DEPS="$prefix" \
      -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target pentavale

game=$build/game
zip=$build/pentavale-windows-x86_64.zip
stage=$build/stage
folder=$stage/Pentavale
# The same bytes for the same sources: the time of the last commit in the
# program's header and on every file.
source_date_epoch
rm -rf "$stage" "$zip"
mkdir -p "$folder/licences"
x86_64-w64-mingw32-strip -o "$folder/pentavale.exe" "$game/pentavale.exe"
while read -r part; do cp -r "$game/$part" "$folder/"; done <"$build/data-layout.txt"
# Notepad of old shows LF-only text as one line.
sed 's/\r*$/\r/' packaging/windows/README.txt >"$folder/README.txt"

# Licences: the game's own, the libraries' from their sources (gathered by
# build-windows-deps.sh), and Debian's copyright files of the runtime the
# compiler links in statically: GCC's (libstdc++, libgcc; GPL with the GCC
# Runtime Library Exception) and mingw-w64's (the C runtime's start-up code,
# winpthreads).
cp LICENSE LICENSE-DATA "$prefix"/licences/* "$folder/licences/"
link=$build/src/CMakeFiles/pentavale.dir/link.txt
cxx=$(awk '/ -o / {print $1; exit}' "$link")  # the compiler that linked the game
[ -n "$cxx" ] || die "$link names no compiler"
for pair in gcc-runtime:libstdc++.a gcc-runtime:libgcc.a \
            mingw-w64-runtime:crt2.o mingw-w64-runtime:libwinpthread.a; do
  name=${pair%%:*}
  file=$(realpath -s -m "$("$cxx" -print-file-name="${pair#*:}")")
  package=$(dpkg -S "$file" 2>/dev/null | head -1 | cut -d: -f1 | cut -d, -f1) ||
    die "no Debian package ships $file"
  copyright=/usr/share/doc/$package/copyright
  out=$folder/licences/$name-copyright
  [ -e "$copyright" ] || die "$package has no $copyright"
  if [ -e "$out" ] && ! cmp -s "$copyright" "$out"; then
    die "the $name's files come from packages with different copyright files"
  fi
  cp "$copyright" "$out"
done

deterministic_zip "$zip" "$stage" Pentavale
tests/windows/check_zip.py "$zip"

echo "pentavale.exe, stripped: $(file_size "$folder/pentavale.exe")"
echo "$zip: $(file_size "$zip")"
