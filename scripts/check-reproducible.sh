#!/usr/bin/env bash
# Checks that the shipped artefacts are the same bytes when built from the
# same sources in another folder at another time: each is built again from a
# copy of the sources in BUILD/ (default build-repro) and compared with the
# one its stage made; where the two differ, diffoscope says how.
#
#   scripts/check-reproducible.sh [ARTEFACT...]   package port windows web
#                                                 (default all four)
# The first builds are the stages' own (build-package, build-port-game,
# build-windows, build-test-web), made here when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
install_deps play package port windows web reproducible
repro=$(realpath -m "${PV_REPRO_DIR:-build-repro}")
artefacts=("$@")
[ ${#artefacts[@]} -gt 0 ] || artefacts=(package port windows web)

# artefact NAME: the first build's file, and the command that makes it in a
# tree (run from that tree's top).
declare -A file make
file[package]='build-package/pentavale_*.deb'
make[package]="scripts/make-package.sh build-package"
file[port]=build-port-game/pentavale.zip
make[port]="scripts/make-port.sh build-port-game"
file[windows]=build-windows/pentavale-windows-x86_64.zip
make[windows]="scripts/make-windows.sh build-windows"
file[web]=build-test-web/pentavale-web.zip
make[web]="scripts/build-web.sh build-test-web"
for name in "${artefacts[@]}"; do
  [ -n "${make[$name]+set}" ] || die "no artefact '$name' (package port windows web)"
done

# The copy: the sources git knows, with what is not committed yet.
source_date_epoch
copy=$repro/pentavale
rm -rf "$copy"
mkdir -p "$copy"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
  [ -e "$f" ] && printf '%s\0' "$f"
done | tar --null -T - -cf - | tar -xf - -C "$copy"

status=0
for name in "${artefacts[@]}"; do
  # shellcheck disable=SC2206  # the pattern is the point
  first=(${file[$name]})
  [ -e "${first[0]}" ] || ${make[$name]} >"$repro/$name-first.log" 2>&1 ||
    { tail -n 30 "$repro/$name-first.log" >&2; die "$name: the first build failed"; }
  (cd "$copy" && ${make[$name]}) >"$repro/$name.log" 2>&1 ||
    { tail -n 30 "$repro/$name.log" >&2; die "$name: the second build failed"; }
  # shellcheck disable=SC2206
  first=(${file[$name]})
  # shellcheck disable=SC2206
  second=($copy/${file[$name]})
  if cmp -s "${first[0]}" "${second[0]}"; then
    echo "ok: $name: $(basename "${first[0]}"), $(sha256sum <"${first[0]}" | cut -c1-16), the same from $PWD and $copy"
  else
    diffoscope --text "$repro/$name.diffoscope.txt" "${first[0]}" "${second[0]}" >/dev/null 2>&1 || true
    say "$name: $(basename "${first[0]}") differs between $PWD and $copy; diffoscope says:"
    head -n 60 "$repro/$name.diffoscope.txt" >&2
    status=1
  fi
done
exit "$status"
