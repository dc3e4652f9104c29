#!/usr/bin/env bash
# Builds the Debian package and checks it: apt's plan for it on an empty
# system installs the very libraries the game was built and tested with;
# unpacked into a scratch root, the menu entry's command starts the game
# headless with a fresh home, SIGTERM ends it cleanly, the settings land in
# the player's folder and nothing in the data folder; the desktop entry, the
# unpacked tree's AppStream data, the manual page, the source package and the
# .deb pass their validators and lintian.
# Usage: check-package.sh [BUILD_DIR]   (default build-package)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-package}
scripts/make-package.sh "$dir" >/dev/null
deb=$(ls "$dir"/pentavale_*.deb)
source tests/install/run_headless.sh
scratch=$(mktemp -d /tmp/pentavale-package-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
out=$scratch/run
root=$scratch/root
dpkg-deb -x "$deb" "$root"

# What `apt install ./pentavale_*.deb` does on a fresh Debian: apt's plan on
# an empty package state, from this machine's package lists; simulated, so
# nothing is written and no root is needed.
: >"$scratch/status"
apt-get -s -q -o Dir::State::status="$scratch/status" -o Dir::Cache::pkgcache= \
  -o Dir::Cache::srcpkgcache= -o Debug::NoLocking=1 install "$(realpath "$deb")" >"$out.stdout" 2>"$out.stderr" ||
  fail "apt cannot install the package on an empty system (no package lists? apt-get update)"
plan=$(awk '$1 == "Inst" {print $2}' "$out.stdout")
sdl12=$(grep '^libsdl1\.2' <<<"$plan" || true)
[ -z "$sdl12" ] || fail "a fresh install gets SDL 1.2 ($sdl12), which the game does not use"
# The program links SDL2 and its image, mixer and font libraries itself, and
# each library it links comes from the package that provides it here, where
# the game is built and tested.
unpacked=$root/usr/games/pentavale
needed=$(readelf -d "$unpacked" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for lib in libSDL2-2.0.so.0 libSDL2_image-2.0.so.0 libSDL2_mixer-2.0.so.0 libSDL2_ttf-2.0.so.0; do
  grep -qx "$lib" <<<"$needed" || fail "the game does not link $lib"
done
for lib in $needed; do
  path=$(ldd "$unpacked" | awk -v lib="$lib" '$1 == lib {print $3}')
  [ -n "$path" ] || fail "$lib, which the game uses, is not found here"
  owner=
  for p in "$path" "/usr$path" "${path#/usr}"; do
    owner=$(dpkg -S "$p" 2>/dev/null) && break
  done
  [ -n "$owner" ] || fail "$lib ($path) belongs to no Debian package here"
  grep -qx "${owner%%:*}" <<<"$plan" || fail "a fresh install does not get ${owner%%:*}, whose $lib the game uses"
done

# The menu entry and the software centre's description, checked in the tree
# as installed (the metainfo must name the installed desktop file).
desktop=$(ls "$root"/usr/share/applications/*.desktop)
desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
appstreamcli validate-tree --no-net "$root" >"$out.stdout" || fail "appstreamcli validate-tree"
# Strict, and by appstream-glib's rules too. Debian 12's AppStream (0.16)
# does not know AppStream 1.0's <developer> yet: that one note is let pass.
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
if ! appstreamcli validate --strict --no-net "$metainfo" >"$out.stdout"; then
  notes=$(grep '^[EWI]:' "$out.stdout" || true)
  if [ "$(wc -l <<<"$notes")" != 1 ] || [[ $notes != "I: "*": unknown-tag developer" ]]; then
    cat "$out.stdout" >&2
    fail "appstreamcli validate --strict"
  fi
fi
appstream-util validate --nonet "$metainfo" >"$out.stdout" || { cat "$out.stdout" >&2; fail "appstream-util validate"; }
for size in 16 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/pentavale.png" ] || fail "no ${size}x${size} icon"
done
[ -f "$root/usr/share/man/man6/pentavale.6.gz" ] || fail "no manual page"
zcat "$root/usr/share/man/man6/pentavale.6.gz" >"$scratch/pentavale.6"
mandoc -T lint -W all "$scratch/pentavale.6" || fail "mandoc -T lint: the manual page"

# Started as the menu does: its command looked up on the PATH, from the home folder.
command=$(sed -n 's/^Exec=//p' "$desktop")
exe=$(PATH=$root/usr/games command -v "$command") || fail "the menu's command '$command' is not in usr/games"
data=$root/usr/share/games/pentavale
for catalog in $(/usr/bin/python3 -c 'import sys; sys.path.insert(0, "tools"); import game_facts
print(" ".join(game_facts.catalog_files()))'); do
  [ -f "$data/$catalog" ] || fail "no $catalog in the data folder"
done
before=$(find "$data" -printf '%p %s %T@\n' | sort)
for player in ann bob; do
  mkdir "$scratch/$player"
  (cd "$scratch/$player" && unset XDG_CONFIG_HOME && HOME=$scratch/$player run_headless "$exe" "$out" &&
     exit $status) || fail "the installed game ended with $?"
  [ ! -s "$out.stderr" ] || fail "the installed game said something on standard error"
  [ "$(cat "$scratch/$player/.config/pentavale/settings.dat" 2>/dev/null)" = $'SoundOn=1\nMusicOn=1\nVolume=128' ] ||
    fail "no settings.dat in $player's folder"
done
[ "$(find "$data" -printf '%p %s %T@\n' | sort)" = "$before" ] || fail "the game wrote into its data folder"

# A settings folder that cannot be made: one line on standard error, no crash.
(cd "$scratch" && XDG_CONFIG_HOME=$desktop/config HOME=$scratch/ann run_headless "$exe" "$out" &&
   exit $status) || fail "without a settings folder the game ended with $?"
[ "$(wc -l <"$out.stderr")" -eq 1 ] || fail "without a settings folder: not one line on standard error"

# The source package and the .deb: nothing at all, pedantic notes included
# (debian/pentavale.lintian-overrides says why each override stands).
changes=$(ls "$dir"/pentavale_*.changes)
lintian -I --pedantic --fail-on error,warning,info,pedantic "$changes" >"$out.stdout" 2>&1 || { cat "$out.stdout" >&2; fail "lintian"; }
if grep -v '^running with root privileges' "$out.stdout" >&2; then fail "lintian said something"; fi
echo "ok: $(basename "$deb"), $(stat -c %s "$deb" | awk '{printf "%.1f MB", $1 / 1e6}'), depends on: $(dpkg-deb -f "$deb" Depends)"
