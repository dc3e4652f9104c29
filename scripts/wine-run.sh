#!/usr/bin/env bash
# Runs a Windows program under Debian's wine, as the Windows build and its
# tests do: a prefix of the game's own (made on first use), wine's own
# messages off, and the program's CR LF line ends turned back into LF so
# that tools reading its output see the lines a Linux build prints.
#
#   scripts/wine-run.sh PROGRAM.exe [ARGS...]
#   PV_WINE_PREFIX=DIR ...   the prefix (default ~/.cache/pentavale-wine)
set -euo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "$0")/lib.sh"
wine_prefix
status=0
wine "$@" | tr -d '\r' || status=$?
exit "$status"
