# Builds game/font.ttf, the game's pixel font, from the glyph tables in assets/font/.
file(GLOB FONT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/font/*.txt)
list(SORT FONT_SOURCES)
set(FONT_TOOL ${CMAKE_SOURCE_DIR}/tools/font/make_font.py)

add_custom_command(
  OUTPUT ${GAME_DIR}/font.ttf
  COMMAND ${PYTHON} ${FONT_TOOL} -o ${GAME_DIR}/font.ttf ${FONT_SOURCES}
  DEPENDS ${FONT_TOOL} ${FONT_SOURCES}
  COMMENT "Building font.ttf"
  VERBATIM)
add_custom_target(game_font DEPENDS ${GAME_DIR}/font.ttf)
set_property(GLOBAL APPEND PROPERTY GAME_DATA_TARGETS game_font)
