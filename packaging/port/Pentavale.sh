#!/bin/bash
# PORTMASTER: pentavale.zip, Pentavale.sh
# Starts Pentavale from the ports collection: the collection's controls and
# helpers, the executable for this device's architecture, and every file the
# game writes (settings.dat, log.txt) kept in the port's own folder.
# What control.txt defines is unknown to shellcheck.
# shellcheck disable=SC1090,SC1091,SC2154

XDG_DATA_HOME=${XDG_DATA_HOME:-$HOME/.local/share}

# A launcher that cannot start the game says why on standard error and in
# log.txt, in the port's folder beside it (or beside it when that is
# missing), where a player looks, and fails.
here=$(cd "$(dirname "$0")" && pwd)
cannot_start() {
  local log="$here/log.txt"
  [ -d "$here/pentavale" ] && log="$here/pentavale/log.txt"
  echo "Pentavale cannot start: $*" | tee "$log" >&2
  exit 1
}

# The collection's control folder, where each firmware puts it.
if [ -d "/opt/system/Tools/PortMaster/" ]; then
  controlfolder="/opt/system/Tools/PortMaster"
elif [ -d "/opt/tools/PortMaster/" ]; then
  controlfolder="/opt/tools/PortMaster"
elif [ -d "$XDG_DATA_HOME/PortMaster/" ]; then
  controlfolder="$XDG_DATA_HOME/PortMaster"
else
  controlfolder="/roms/ports/PortMaster"
fi

# control.txt sets $directory, $DEVICE_ARCH, $GPTOKEYB, $ESUDO and the
# functions get_controls, pm_platform_helper and pm_finish.
[ -f "$controlfolder/control.txt" ] ||
  cannot_start "no $controlfolder/control.txt: this launcher needs the PortMaster ports collection installed"
source "$controlfolder/control.txt"
[ -f "$controlfolder/mod_${CFW_NAME}.txt" ] && source "$controlfolder/mod_${CFW_NAME}.txt"
declare -F get_controls >/dev/null ||
  cannot_start "$controlfolder/control.txt does not define get_controls: a PortMaster too old or broken"
get_controls

GAMEDIR="/$directory/ports/pentavale"
[ -d "$GAMEDIR" ] ||
  cannot_start "no folder $GAMEDIR: Pentavale.sh and its folder pentavale/ belong in the ports folder /$directory/ports/"
cd "$GAMEDIR" || cannot_start "cannot enter $GAMEDIR"

# The game's standard output (its log) and standard error, anew each start.
exec >"$GAMEDIR/log.txt" 2>&1

# The game keeps settings.dat beside its data when that folder can be
# written, as here; SDL2 is the device's own, libs.<arch> only holds what a
# firmware may lack.
export LD_LIBRARY_PATH="$GAMEDIR/libs.${DEVICE_ARCH}${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
export SDL_GAMECONTROLLERCONFIG="$sdl_controllerconfig"

# The game reads the pad itself; gptokeyb only watches the exit hotkey,
# which ends the game with SIGTERM or SIGINT (the settings are saved).
# $GPTOKEYB is a command with its own arguments, so it is split on purpose.
$GPTOKEYB "pentavale.${DEVICE_ARCH}" &
pm_platform_helper "$GAMEDIR/pentavale.${DEVICE_ARCH}"
"./pentavale.${DEVICE_ARCH}"
status=$?
pm_finish
exit $status
