# Pictures: every PNG of graphics/ is built from the text sources in assets/graphics;
# those that carry words also once for each catalog of po/ that translates them.
set(PICTURE_TOOL ${CMAKE_SOURCE_DIR}/tools/pictures/build_pictures.py)
file(GLOB PICTURE_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/graphics/palette.txt
  ${CMAKE_SOURCE_DIR}/assets/graphics/cels/*.txt
  ${CMAKE_SOURCE_DIR}/assets/graphics/letters/*.txt
  ${CMAKE_SOURCE_DIR}/assets/graphics/recipes/*.py
  ${CMAKE_SOURCE_DIR}/tools/pictures/*.py)
# The facts of the code that the recipes read (the title menu's board).
list(APPEND PICTURE_SOURCES ${CMAKE_SOURCE_DIR}/tools/game_facts.py ${CMAKE_SOURCE_DIR}/src/screens/title_menu.h)

file(GLOB PICTURE_CATALOGS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)

# The pictures are the ones the recipes make, asked of them here; a changed
# recipe or catalog asks again.
set(PICTURE_FACTS ${CMAKE_SOURCE_DIR}/tools/game_facts.py ${CMAKE_SOURCE_DIR}/src/rules/block_set.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PICTURE_SOURCES} ${PICTURE_FACTS} ${PICTURE_CATALOGS})
execute_process(
  COMMAND ${PYTHON} ${PICTURE_TOOL} --po ${CMAKE_SOURCE_DIR}/po --names ${CMAKE_SOURCE_DIR}/assets/graphics
  OUTPUT_VARIABLE PICTURE_NAMES
  RESULT_VARIABLE picture_names_status)
if(NOT picture_names_status EQUAL 0)
  message(FATAL_ERROR "The recipes in assets/graphics could not say which pictures they make")
endif()
string(REGEX REPLACE "\n$" "" PICTURE_NAMES "${PICTURE_NAMES}")
string(REPLACE "\n" ";" PICTURE_NAMES "${PICTURE_NAMES}")
set(PICTURE_FILES)
foreach(name ${PICTURE_NAMES})
  list(APPEND PICTURE_FILES ${GAME_DIR}/graphics/${name}.png)
endforeach()

# One run draws them all (about a second); the tool fails if the recipes
# make a picture that is not listed here or miss one that is. Translated
# words the hand-drawn letters lack are drawn in the game's font.
add_custom_command(
  OUTPUT ${PICTURE_FILES}
  COMMAND ${PYTHON} ${PICTURE_TOOL} --po ${CMAKE_SOURCE_DIR}/po --font ${GAME_DIR}/font.ttf
          ${CMAKE_SOURCE_DIR}/assets/graphics ${GAME_DIR}/graphics ${PICTURE_NAMES}
  DEPENDS ${PICTURE_SOURCES} ${PICTURE_FACTS} ${PICTURE_CATALOGS} ${GAME_DIR}/font.ttf
  COMMENT "Drawing the pictures"
  VERBATIM)
add_custom_target(game_pictures DEPENDS ${PICTURE_FILES})
add_dependencies(game_pictures game_font)
set_property(GLOBAL APPEND PROPERTY GAME_DATA_TARGETS game_pictures)
