#!/bin/bash
# Starts Pentavale from the ports collection: the collection's controls and
# helpers, the executable for this device's architecture, and every file the
# game writes (settings.dat, log.txt) kept in the port's own folder.
# What control.txt defines is unknown to shellcheck.
# shellcheck disable=SC1090,SC1091,SC2154

XDG_DATA_HOME=${XDG_DATA_HOME:-$HOME/.local/share}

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
source "$controlfolder/control.txt"
[ -f "$controlfolder/mod_${CFW_NAME}.txt" ] && source "$controlfolder/mod_${CFW_NAME}.txt"
get_controls

GAMEDIR="/$directory/ports/pentavale"
cd "$GAMEDIR" || exit 1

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
