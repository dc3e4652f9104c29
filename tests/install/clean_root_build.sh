#!/usr/bin/env bash
# A release check run by hand, as root and with network access: the source
# package built in a fresh Debian 12 (debootstrap minbase) with only its
# Build-Depends installed (apt-get build-dep), by an ordinary user, as a
# buildd would; the .deb it makes must be the host's, byte for byte.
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

[ -e "$root/etc/debian_version" ] ||
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
cat >"$root/etc/apt/sources.list" <<'LIST'
deb http://deb.debian.org/debian bookworm main
deb http://deb.debian.org/debian bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
LIST
mounted=()
cleanup() {
  # A root still bound to /dev is never removed.
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || keep_root=yes; done
  [ -n "$keep_root" ] || rm -rf "$root"
}
trap cleanup EXIT
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount --bind /dev "$root/dev" && mounted+=("$root/dev")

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
if cmp -s "$deb" "$made"; then
  echo "ok: $(basename "$deb") from the clean root is the host's, byte for byte"
else
  diffoscope --text - "$deb" "$made" | head -n 60 >&2 || true
  echo "FAIL: $(basename "$deb") from the clean root differs from the host's" >&2
  exit 1
fi
