# Builds game/font.ttf, the game's pixel font, from the glyph tables in assets/font/,
# with the Japanese, Chinese and Korean glyphs the catalogs in po/ use taken
# from efont's 12-pixel bitmap font; its licence goes beside it.
file(GLOB FONT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/font/*.txt)
list(SORT FONT_SOURCES)
file(GLOB FONT_CATALOGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
list(SORT FONT_CATALOGS)
set(FONT_TOOL ${CMAKE_SOURCE_DIR}/tools/font/make_font.py)
set(PV_FALLBACK_FONT /usr/share/fonts/X11/misc/f12.pcf.gz CACHE FILEPATH
    "The bitmap font of the glyphs the font's own tables lack")
if(NOT EXISTS ${PV_FALLBACK_FONT})
  message(FATAL_ERROR "Building the font needs ${PV_FALLBACK_FONT} "
                      "(Debian package xfonts-efont-unicode).")
endif()
set(catalog_args)
foreach(catalog ${FONT_CATALOGS})
  list(APPEND catalog_args --catalog ${catalog})
endforeach()

add_custom_command(
  OUTPUT ${GAME_DIR}/font.ttf
  COMMAND ${PYTHON} ${FONT_TOOL} -o ${GAME_DIR}/font.ttf --fallback ${PV_FALLBACK_FONT}
          ${catalog_args} ${FONT_SOURCES}
  DEPENDS ${FONT_TOOL} ${CMAKE_SOURCE_DIR}/tools/font/catalogs.py ${CMAKE_SOURCE_DIR}/tools/font/pcf.py
          ${FONT_SOURCES} ${FONT_CATALOGS} ${PV_FALLBACK_FONT}
  COMMENT "Building font.ttf"
  VERBATIM)
add_custom_command(
  OUTPUT ${GAME_DIR}/font-licence.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/font/licence/font-licence.txt
          ${GAME_DIR}/font-licence.txt
  DEPENDS ${CMAKE_SOURCE_DIR}/assets/font/licence/font-licence.txt
  VERBATIM)
add_custom_target(game_font DEPENDS ${GAME_DIR}/font.ttf ${GAME_DIR}/font-licence.txt)
set_property(GLOBAL APPEND PROPERTY GAME_DATA_TARGETS game_font)
