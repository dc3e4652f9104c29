#!/usr/bin/env bash
# Makes the root the handheld builds compile and link against: Debian 11
# (glibc 2.31) packages of one architecture, unpacked without root rights,
# with SDL2_image, SDL2_mixer and SDL2_ttf built as static libraries from
# Debian's sources by the recipes of the browser and Windows builds
# (static-libs.sh). The root offers shared libraries only for what every
# device has (libc, libm, libdl, libpthread, librt, libgcc_s and SDL2), so
# everything else is linked statically. The result is cached outside the
# source tree, keyed by the package versions, the compiler, this script and
# the recipes, and made only when missing. Prints the root last.
#
#   scripts/build-port-deps.sh aarch64|armhf    make it if needed, print the root
#   PV_PORT_CACHE=DIR ...                        cache somewhere else
#   PV_PORT_UPDATE=1 ...                         refresh the package lists now
#                                                (otherwise once a day)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/lib.sh
source "$here/lib.sh"

arch=${1:-}
case $arch in
  aarch64) deb_arch=arm64 triplet=aarch64-linux-gnu ;;
  armhf) deb_arch=armhf triplet=arm-linux-gnueabihf ;;
  *) die "usage: $0 aarch64|armhf" ;;
esac
cache=${PV_PORT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pentavale-port}
jobs=${PV_PORT_JOBS:-2}
suite=bullseye
# The libraries, headers and static archives the game and its checks link,
# with what they need at run time (for running the checks under qemu;
# SDL2 2.0.14 loads libudev itself and crashes on quitting its joystick
# subsystem without it).
packages=(libc6-dev libstdc++-10-dev libsdl2-2.0-0 libudev1 zlib1g-dev libpng-dev
  libogg-dev libvorbis-dev libfreetype-dev libbrotli-dev libgtest-dev libgmock-dev)
# SDL2's headers, taken without the many -dev packages they depend on.
headers_only=libsdl2-dev
# Built here as static libraries. From Debian 12, as in the browser build:
# the game meets the same library versions everywhere it runs on SDL2.
source_packages=(libsdl2-image libsdl2-mixer libsdl2-ttf)
source_suite=bookworm
# The shared libraries the game may take from the device; the root keeps no
# link-time name (lib*.so) for any other.
device_libs='^lib(c|m|dl|pthread|rt|gcc_s|SDL2|SDL2-2\.0)\.so$'

for tool in "$triplet-gcc" apt-get dpkg-deb dpkg-source; do
  command -v "$tool" >/dev/null ||
    die "$tool is missing (run scripts/install-deps.sh port)"
done

# A private apt for the target architecture: its own lists, no dpkg state,
# nothing installed, no root rights needed.
apt_dir=$cache/apt-$deb_arch
mkdir -p "$apt_dir"/{lists/partial,archives/partial,etc/apt.conf.d,etc/preferences.d,etc/sources.list.d}
: >"$apt_dir/status"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
cat >"$apt_dir/etc/sources.list" <<EOF
deb [signed-by=$keyring] http://deb.debian.org/debian $suite main
deb [signed-by=$keyring] http://deb.debian.org/debian-security $suite-security main
deb-src [signed-by=$keyring] http://deb.debian.org/debian $source_suite main
EOF
cat >"$apt_dir/apt.conf" <<EOF
Dir::Etc "$apt_dir/etc";
Dir::Etc::SourceList "$apt_dir/etc/sources.list";
Dir::Etc::SourceParts "$apt_dir/etc/sources.list.d";
Dir::Etc::Parts "$apt_dir/etc/apt.conf.d";
Dir::Etc::PreferencesParts "$apt_dir/etc/preferences.d";
Dir::State "$apt_dir";
Dir::State::Lists "$apt_dir/lists";
Dir::State::status "$apt_dir/status";
Dir::Cache "$apt_dir";
Dir::Cache::archives "$apt_dir/archives";
APT::Architecture "$deb_arch";
APT::Architectures { "$deb_arch"; };
APT::Sandbox::User "$(id -un)";
Acquire::Languages "none";
Acquire::GzipIndexes "true";
Acquire::CompressionTypes::Order { "gz"; };
EOF
proxy=$(apt-config dump Acquire::http::Proxy 2>/dev/null | sed -n 's/^Acquire::http::Proxy "\(.*\)";$/\1/p')
[ -n "$proxy" ] && echo "Acquire::http::Proxy \"$proxy\";" >>"$apt_dir/apt.conf"
export APT_CONFIG=$apt_dir/apt.conf

stamp=$apt_dir/lists/.updated
if [ "${PV_PORT_UPDATE:-0}" = 1 ] || [ -z "$(find "$stamp" -mmin -1440 2>/dev/null)" ]; then
  say "updating the $suite $deb_arch package lists"
  apt-get update -q >"$apt_dir/update.log" 2>&1 || say "not every package list could be read (see $apt_dir/update.log)"
  # The security suite may be missing; the point release may not.
  compgen -G "$apt_dir/lists/*_dists_${suite}_main_binary-${deb_arch}_Packages*" >/dev/null ||
    die "cannot read the $suite package lists from deb.debian.org (see $apt_dir/update.log)"
  touch "$stamp"
fi

# resolve: prints name=version of every package the root holds.
resolve() {
  local plan
  plan=$(apt-get install -s -q --no-install-recommends "${packages[@]}" 2>&1) ||
    die "cannot resolve the packages: $plan"
  echo "$plan" | awk '/^Inst /{print $2 "=" substr($3, 2)}'
  # The headers come at the version of the library they describe.
  echo "$plan" | awk -v h="$headers_only" '/^Inst libsdl2-2.0-0 /{print h "=" substr($3, 2)}'
}

# deb_file NAME=VERSION: the file apt-get download names it.
deb_file() {
  local name=${1%%=*} version=${1#*=}
  compgen -G "$debs/${name}_${version//:/%3a}_*.deb" | head -1
}

# The sources of the static libraries, named by their .dsc files.
probe=$(mktemp -d)
dscs=$(cd "$probe" && apt-get source --print-uris -q "${source_packages[@]}" 2>/dev/null |
  awk '$2 ~ /\.dsc$/ {print $2}' | sort -u)
rm -rf "$probe"
[ "$(echo "$dscs" | grep -c .)" -eq ${#source_packages[@]} ] ||
  die "cannot resolve the source packages ${source_packages[*]}: $dscs"

# Files of the security suite are not always reachable: a package that
# cannot be downloaded is taken, with every package of its source, from the
# point release instead, and stays so for this cache.
debs=$cache/debs-$deb_arch
mkdir -p "$debs"
pins=$apt_dir/etc/preferences.d/unreachable
for attempt in 1 2 3 4; do
  list=$(resolve | sort -u)
  key=$( (echo "$arch"; echo "$list"; echo "$dscs"; "$triplet-gcc" --version | head -1; cat "$0" "$here/static-libs.sh") |
    sha256sum | cut -c1-16)
  root=$cache/$arch-$key
  if [ -e "$root/.complete" ]; then
    echo "$root"
    exit 0
  fi
  missing=()
  for p in $list; do [ -n "$(deb_file "$p")" ] || missing+=("$p"); done
  [ ${#missing[@]} -eq 0 ] && break
  say "downloading ${#missing[@]} packages"
  (cd "$debs" && apt-get download -q "${missing[@]}" >"$debs/download.log" 2>&1) || true
  unreachable=()
  for p in "${missing[@]}"; do [ -n "$(deb_file "$p")" ] || unreachable+=("$p"); done
  [ ${#unreachable[@]} -eq 0 ] && break
  [ "$attempt" -lt 4 ] || die "cannot download: ${unreachable[*]} (see $debs/download.log)"
  pinned=$(cat "$pins" 2>/dev/null || true)
  for p in "${unreachable[@]}"; do
    src=$(apt-cache show "$p" | awk '/^Source:/{print $2; exit}')
    src=${src:-${p%%=*}}
    grep -qx "Package: src:$src" <<<"$pinned" && die "cannot download $p (see $debs/download.log)"
    grep -qx "Package: src:$src" "$pins" 2>/dev/null && continue
    say "$p cannot be downloaded: taking $src from $suite instead of $suite-security"
    printf 'Package: src:%s\nPin: release n=%s-security\nPin-Priority: -1\n\n' "$src" "$suite" >>"$pins"
  done
done

say "making $root"
work=$cache/work-$arch-$key
rm -rf "$work" "$root"
mkdir -p "$work/root" "$work/src" "$work/obj"
r=$work/root
for p in $list; do dpkg-deb -x "$(deb_file "$p")" "$r"; done

# Links that point at absolute paths would leave the root: point them inside.
find "$r" -type l -lname '/*' | while read -r link; do
  ln -sfr "$r$(readlink "$link")" "$link"
done
# Only the device's libraries keep a name the linker takes (lib*.so); the
# rest are linked from their static archives. SDL2 always comes from the
# device, and the C++ runtime is linked statically.
for dir in "$r/usr/lib/$triplet" "$r/usr/lib/gcc/$triplet/10"; do
  find "$dir" -maxdepth 1 -name 'lib*.so' \( -type l -o -size -2k \) -printf '%f\n' |
    grep -Ev "$device_libs" | sed "s|^|$dir/|" | xargs -r rm -f
done
rm -f "$r/usr/lib/$triplet"/libSDL2*.a
rm -rf "$r/usr/share/man" "$r/usr/share/locale" "$r/usr/share/info"

# The static SDL2 libraries, compiled as the handheld build compiles, by the
# browser's and Windows' recipes, into the root's /usr.
(cd "$work/src" && apt-get source -q "${source_packages[@]}" >"$work/source.log" 2>&1) ||
  die "cannot fetch ${source_packages[*]}: $(tail -5 "$work/source.log")"
lib_cc=$triplet-gcc lib_ar=$triplet-ar
# shellcheck source=scripts/static-libs.sh
source "$here/static-libs.sh"
prefix=$r/usr
libdir=$r/usr/lib/$triplet
lib_out=$libdir
lib_include=$r/usr/include/freetype2
gcc_include=$("$triplet-gcc" -print-file-name=include)
lib_cflags+=(--sysroot="$r" -nostdinc -isystem "$gcc_include" -isystem "$r/usr/include/$triplet"
  -isystem "$r/usr/include" -D_REENTRANT)

# pc NAME VERSION LIBS: a pkg-config file naming every library to link, so
# the link needs no --static.
pc() {
  cat >"$libdir/pkgconfig/$1.pc" <<EOF
prefix=/usr
libdir=\${prefix}/lib/$triplet
includedir=\${prefix}/include

Name: $1
Description: $1, static, with the libraries it needs
Version: $2
Requires: sdl2
Libs: -L\${libdir} $3
Cflags: -I\${includedir}/SDL2
EOF
}

# version SOURCE: the upstream version of an unpacked source.
version() { basename "$(src "$1")" | sed "s/^$1-//; s/+dfsg.*//"; }

# copyright SOURCE: Debian's copyright file, for the port's licences.
copyright() {
  mkdir -p "$r/usr/share/doc/$1"
  cp "$(src "$1")/debian/copyright" "$r/usr/share/doc/$1/copyright"
}

build_sdl2_libs
# What each links in, and Debian's copyright files for the port's licences.
pc SDL2_image "$(version libsdl2-image)" "-lSDL2_image -lpng16 -lz -lm"
pc SDL2_mixer "$(version libsdl2-mixer)" "-lSDL2_mixer -lvorbisfile -lvorbis -logg -lm"
pc SDL2_ttf "$(version libsdl2-ttf)" "-lSDL2_ttf -lfreetype -lpng16 -lz -lbrotlidec -lbrotlicommon -lm"
for p in "${source_packages[@]}"; do copyright "$p"; done

(echo "$list"; echo "$dscs") >"$r/.versions"
touch "$r/.complete"
mv "$r" "$root"
rm -rf "$work"
# Keep only the packages of this root in the download folder.
keep=$(for p in $list; do deb_file "$p"; done)
for f in "$debs"/*.deb; do
  grep -qxF "$f" <<<"$keep" || rm -f "$f"
done
say "done"
echo "$root"
