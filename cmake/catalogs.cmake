# The player's texts in other languages: each po/<language>.po that
# po/LINGUAS lists becomes ${GAME_DIR}/locale/<language>.mo (msgfmt, which
# checks its format strings on the way), and the list goes beside them.
find_program(PV_MSGFMT msgfmt)
if(NOT PV_MSGFMT)
  message(FATAL_ERROR "The game's catalogs need 'msgfmt' (Debian package gettext).")
endif()
set(po_dir ${CMAKE_SOURCE_DIR}/po)
file(STRINGS ${po_dir}/LINGUAS catalog_lines)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${po_dir}/LINGUAS)
set(catalog_files ${GAME_DIR}/locale/LINGUAS)
set(PV_CATALOG_SOURCES ${po_dir}/LINGUAS)  # what a file translated from the catalogs depends on
add_custom_command(OUTPUT ${GAME_DIR}/locale/LINGUAS
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_DIR}/locale
  COMMAND ${CMAKE_COMMAND} -E copy ${po_dir}/LINGUAS ${GAME_DIR}/locale/LINGUAS
  DEPENDS ${po_dir}/LINGUAS
  VERBATIM)
foreach(line ${catalog_lines})
  string(REGEX REPLACE "#.*" "" language "${line}")
  string(STRIP "${language}" language)
  if(language STREQUAL "")
    continue()
  endif()
  set(mo ${GAME_DIR}/locale/${language}.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_DIR}/locale
    COMMAND ${PV_MSGFMT} --check -o ${mo} ${po_dir}/${language}.po
    DEPENDS ${po_dir}/${language}.po
    COMMENT "Compiling the ${language} catalog"
    VERBATIM)
  list(APPEND catalog_files ${mo})
  list(APPEND PV_CATALOG_SOURCES ${po_dir}/${language}.po)
endforeach()
add_custom_target(game_catalogs DEPENDS ${catalog_files})
set_property(GLOBAL APPEND PROPERTY GAME_DATA_TARGETS game_catalogs)
