#!/usr/bin/env bash
# Builds the Debian packages from debian/ with dpkg-buildpackage -us -uc: a
# copy of the sources in BUILD/pentavale/ (or the folder given), built there,
# the source package and the .deb written into BUILD/. The files' times are
# the last commit's (SOURCE_DATE_EPOCH), so the same sources give the same
# .deb in any folder at any time.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$(realpath -m "${1:-build-package}")
source scripts/lib.sh
install_deps play package
source_date_epoch

# The sources as git has them (with the changes not committed yet), or
# outside a checkout every file but the build folders.
src=$dir/pentavale
rm -rf "$src" "$dir"/pentavale_* "$dir"/pentavale-dbgsym_*
mkdir -p "$src"
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$PWD" ]; then
  git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
    [ -e "$f" ] && printf '%s\0' "$f"
  done | tar --null -T - -cf - | tar -xf - -C "$src"
else
  tar --exclude='./build*' --exclude=./tests/web/node_modules -cf - . | tar -xf - -C "$src"
fi
# Every file of the copy at that time: the package's times never depend on
# when a file was checked out.
find "$src" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

: "${DEB_BUILD_OPTIONS:=parallel=2}"
export DEB_BUILD_OPTIONS
(cd "$src" && dpkg-buildpackage -us -uc >"$dir/build.log" 2>&1) ||
  { tail -n 40 "$dir/build.log" >&2; die "dpkg-buildpackage failed (all of it in $dir/build.log)"; }
ls "$dir"/pentavale_*.deb
