# Rooms: assets/rooms/room<nn>.txt become ${GAME_DIR}/levels/level<n>.lev,
# written by the converter pv_rooms (tools/levels).
file(GLOB room_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/rooms/room*.txt)
list(LENGTH room_sources room_source_count)
if(NOT room_source_count EQUAL PV_ROOM_COUNT)
  message(FATAL_ERROR "assets/rooms holds ${room_source_count} rooms, src/rules/room_count.h "
                      "names ${PV_ROOM_COUNT}")
endif()
set(level_files)
foreach(n RANGE 1 ${PV_ROOM_COUNT})
  list(APPEND level_files ${GAME_DIR}/levels/level${n}.lev)
endforeach()
add_custom_command(
  OUTPUT ${level_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_DIR}/levels
  COMMAND pv_rooms --out ${GAME_DIR}/levels ${room_sources}
  DEPENDS pv_rooms ${room_sources}
  COMMENT "Writing the ${PV_ROOM_COUNT} room files"
  VERBATIM)
add_custom_target(game_levels DEPENDS ${level_files})
set_property(GLOBAL APPEND PROPERTY GAME_DATA_TARGETS game_levels)
