# The hint lists: the ways of the rooms whose listing would keep a one-core
# device waiting, listed at build time by pv_hint_lists (tools/hints) into
# the data folder's lists file, which the game reads instead of listing them.
set(PV_HINT_LIST_ROOMS 36)
set(hint_lists_file ${PV_HINT_LISTS_FILE})
set(hint_lists ${GAME_DIR}/${hint_lists_file})
set(level_files)
foreach(n ${PV_HINT_LIST_ROOMS})
  list(APPEND level_files ${GAME_DIR}/levels/level${n}.lev)
endforeach()
add_custom_command(
  OUTPUT ${hint_lists}
  COMMAND pv_hint_lists ${hint_lists} ${PV_HINT_LIST_ROOMS}
  WORKING_DIRECTORY ${GAME_DIR}
  DEPENDS pv_hint_lists ${level_files}
  COMMENT "Listing the ways of rooms ${PV_HINT_LIST_ROOMS} for ${hint_lists_file}"
  VERBATIM)
add_custom_target(game_hints DEPENDS ${hint_lists})
add_dependencies(game_hints game_levels)
set_property(GLOBAL APPEND PROPERTY GAME_DATA_TARGETS game_hints)
