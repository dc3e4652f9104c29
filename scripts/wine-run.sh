#!/usr/bin/env bash
# Runs a Windows program under Debian's wine, as the Windows build and its
# tests do: a prefix of the game's own (made on first use), wine's own
# messages off, and the program's CR LF line ends turned back into LF so
# that tools reading its output see the lines a Linux build prints.
#
#   scripts/wine-run.sh PROGRAM.exe [ARGS...]
#   PV_WINE_PREFIX=DIR ...   the prefix (default ~/.cache/pentavale-wine)
set -euo pipefail
export WINEPREFIX=${PV_WINE_PREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/pentavale-wine}
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
command -v wine >/dev/null || { echo "wine-run: wine is missing (Debian package wine64)" >&2; exit 1; }
if [ ! -e "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  # Made once and reused; several programs may start at the same moment.
  (flock 9; [ -e "$WINEPREFIX/system.reg" ] || timeout 300 wineboot -i >/dev/null 2>&1) 9>"$WINEPREFIX.lock" ||
    { echo "wine-run: wineboot could not make $WINEPREFIX" >&2; exit 1; }
fi
status=0
wine "$@" | tr -d '\r' || status=$?
exit "$status"
