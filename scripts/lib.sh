# Helpers the scripts share (sourced): messages, the packages a script
# needs, a build folder made for other libraries, a zip with the same bytes
# for the same sources, wine's prefix.
# shellcheck shell=bash

pv_script=$(basename "$0" .sh)
pv_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# say MESSAGE: one line on standard error, named after the script.
say() { echo "$pv_script: $*" >&2; }
die() { say "$*"; exit 1; }

# install_deps PURPOSE...: installs what the purposes need
# (install-deps.sh), unless this run has already: PV_DEPS_INSTALLED lists
# the purposes installed, and the scripts this one starts inherit it.
install_deps() {
  local purpose missing=()
  for purpose in "$@"; do
    [[ " ${PV_DEPS_INSTALLED:-} " == *" $purpose "* ]] || missing+=("$purpose")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  "$pv_scripts/install-deps.sh" "$@"
  PV_DEPS_INSTALLED="${PV_DEPS_INSTALLED:+$PV_DEPS_INSTALLED }${missing[*]}"
  export PV_DEPS_INSTALLED
}

# fresh_build BUILD VARIABLE VALUE: a CMake build folder whose cache holds
# another VALUE of VARIABLE (a library root or prefix, whose paths are in
# its cached flags) is removed, to be configured anew.
fresh_build() {
  local build=$1 variable=$2 value=$3
  [ -e "$build/CMakeCache.txt" ] || return 0
  [ "$(sed -n "s/^$variable:[A-Z]*=//p" "$build/CMakeCache.txt")" = "$value" ] || rm -rf "$build"
}

# source_date_epoch: the time of the last commit, for the files a build
# ships (SOURCE_DATE_EPOCH when set; now outside a git checkout), exported.
source_date_epoch() {
  : "${SOURCE_DATE_EPOCH:=$(git log -1 --format=%ct 2>/dev/null || date +%s)}"
  export SOURCE_DATE_EPOCH
}

# deterministic_zip ZIP FOLDER NAME...: zips the NAMEs inside FOLDER with
# the same bytes for the same sources: fixed modes and times, sorted names,
# no extra fields.
deterministic_zip() {
  local zip=$1 folder=$2
  shift 2
  source_date_epoch
  rm -f "$zip"
  chmod -R u=rwX,go=rX "$folder"
  find "$folder" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
  (cd "$folder" && find "$@" -print | LC_ALL=C sort | TZ=UTC zip -q -X -D "$zip" -@)
}

# file_size FILE: its size, as the scripts report it.
file_size() { echo "$(du -b "$1" | cut -f1) bytes"; }

# wine_prefix: exports WINEPREFIX (PV_WINE_PREFIX, default
# ~/.cache/pentavale-wine) and wine's settings for the game's programs, and
# makes the prefix on first use, silently (the tests read what the programs
# print), once when several programs start at the same moment.
wine_prefix() {
  export WINEPREFIX=${PV_WINE_PREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/pentavale-wine}
  export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
  command -v wine >/dev/null || die "wine is missing (Debian package wine64)"
  [ -e "$WINEPREFIX/system.reg" ] && return 0
  mkdir -p "$WINEPREFIX"
  (flock 9; [ -e "$WINEPREFIX/system.reg" ] || timeout 300 wineboot -i >/dev/null 2>&1) 9>"$WINEPREFIX.lock" ||
    die "wineboot could not make $WINEPREFIX"
}
