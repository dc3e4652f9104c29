#!/usr/bin/env bash
# A release check run by hand, as root and with network access: the source
# package built in a fresh Debian 12 (debootstrap minbase) with only its
# Build-Depends installed (apt-get build-dep), by an ordinary user, as a
# buildd would; its packages must be lintian clean, and the .deb the host's
# byte for byte when the root's build dependencies are the host's versions.
#   tests/install/clean_root_build.sh BUILD_DIR [ROOT]
# BUILD_DIR holds scripts/make-package.sh's output (the .dsc, its tarball
# and the .deb); ROOT is made when it holds no system yet (default: a
# scratch folder, removed afterwards).
set -euo pipefail
build=$(realpath "$1")
[ "$(id -u)" -eq 0 ] || { echo "run as root (debootstrap, chroot)" >&2; exit 1; }
dsc=$(ls "$build"/pentavale_*.dsc)
deb=$(ls "$build"/pentavale_*_amd64.deb)
keep_root=${2:+yes}
if [ -n "$keep_root" ]; then root=$(realpath -m "$2"); else root=$(mktemp -d /tmp/pentavale-build-root-XXXXXX); fi
# The host's build time (the commit's), as its .buildinfo records it.
epoch=$(sed -n 's/^ *SOURCE_DATE_EPOCH="\([0-9]*\)"$/\1/p' "$build"/pentavale_*_amd64.buildinfo)
[ -n "$epoch" ] || { echo "no SOURCE_DATE_EPOCH in the host's .buildinfo" >&2; exit 1; }

source "$(dirname "$0")/fresh_root.sh"
fresh_root "$root"
mounted=()
cleanup() {
  # A root whose /proc is still mounted is never removed.
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || keep_root=yes; done
  [ -n "$keep_root" ] || rm -rf "$root"
}
trap cleanup EXIT
# The root keeps debootstrap's own device nodes: the host's /dev may not
# let an ordinary user open /dev/null.
mount -t proc proc "$root/proc" && mounted+=("$root/proc")

# apt's download sandbox user cannot open the bound /dev in every container;
# in a throwaway root apt may as well fetch as root.
apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get -o APT::Sandbox::User=root -y -q --no-install-recommends)
chroot "$root" "${apt_get[@]}" update >/dev/null
chroot "$root" "${apt_get[@]}" install build-essential >/dev/null
rm -rf "$root/build" && mkdir "$root/build"
cp "$dsc" "$build"/pentavale_*.tar.* "$root/build/"
echo "== apt-get build-dep $(basename "$dsc") in a fresh Debian 12"
chroot "$root" "${apt_get[@]}" build-dep "/build/$(basename "$dsc")" >"$root/build/build-dep.log" 2>&1 ||
  { cat "$root/build/build-dep.log" >&2; exit 1; }
grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$root/build/build-dep.log"
chroot "$root" id builder >/dev/null 2>&1 || chroot "$root" useradd -m builder
chroot "$root" chown -R builder: /build
echo "== dpkg-buildpackage -us -uc as an ordinary user"
start=$(date +%s)
chroot "$root" su builder -c "cd /build && dpkg-source -x $(basename "$dsc") pentavale &&
  cd pentavale && SOURCE_DATE_EPOCH=$epoch DEB_BUILD_OPTIONS=parallel=2 dpkg-buildpackage -us -uc" >"$root/build/build.log" 2>&1 ||
  { tail -n 40 "$root/build/build.log" >&2; exit 1; }
echo "built in $(($(date +%s) - start)) s"
made=$root/build/$(basename "$deb")
lintian -I --pedantic --fail-on error,warning,info,pedantic "$root"/build/pentavale_*.changes ||
  { echo "FAIL: lintian on the clean root's packages" >&2; exit 1; }
# Byte for byte where the root's build dependencies are the host's very
# versions (a newer point release changes, for one, the C library's headers).
build_deps() { sed -n '/^Installed-Build-Depends:/,/^[A-Z]/p' "$1" | sed '1d;$d'; }
differing=$(diff <(build_deps "$build"/pentavale_*_amd64.buildinfo) <(build_deps "$root"/build/pentavale_*_amd64.buildinfo) |
  sed -n 's/^> *\([^ ]*\) (= \([^)]*\)).*/\1 \2/p' || true)
if cmp -s "$deb" "$made"; then
  echo "ok: $(basename "$deb") from the clean root is the host's, byte for byte"
elif [ -n "$differing" ]; then
  echo "ok: built and lintian clean; not the host's bytes, as $(wc -l <<<"$differing") build dependencies" \
    "are other versions than the host's: $(head -n 5 <<<"$differing" | paste -sd, | sed 's/,/, /g'), ..."
else
  diffoscope --text - "$deb" "$made" | head -n 60 >&2 || true
  echo "FAIL: $(basename "$deb") from the clean root differs from the host's, built with the same packages" >&2
  exit 1
fi
