# Pictures: every PNG of graphics/ is built from the text sources in assets/graphics.
set(PICTURE_NAMES
  block1 block2 block3 block4 block5 block6 block7 block8 block9 block10 block11 block12 block13
  border1 border2 border3 border4 border5 border6 border7
  roombackground stageclearkader hand bridge
  betweenstage betweenstagelevel1 kel-player kel-shadow kel-cloud kel-smallcloud spaceship kel-fairy
  stageblock1 stageblock2 stageblock3 stageblock4 stageblock5
  stageblock6 stageblock7 stageblock8 stageblock9 stageblock10
  title titleselector oldman paper select optionsselect sdlpowered tarvenic)

set(PICTURE_TOOL ${CMAKE_SOURCE_DIR}/tools/pictures/build_pictures.py)
file(GLOB PICTURE_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/graphics/palette.txt
  ${CMAKE_SOURCE_DIR}/assets/graphics/cels/*.txt
  ${CMAKE_SOURCE_DIR}/assets/graphics/letters/*.txt
  ${CMAKE_SOURCE_DIR}/assets/graphics/recipes/*.py
  ${CMAKE_SOURCE_DIR}/tools/pictures/*.py)
set(PICTURE_FILES)
foreach(name ${PICTURE_NAMES})
  list(APPEND PICTURE_FILES ${GAME_DIR}/graphics/${name}.png)
endforeach()

# One run draws them all (about a second); the tool fails if the recipes
# make a picture that is not listed here or miss one that is.
add_custom_command(
  OUTPUT ${PICTURE_FILES}
  COMMAND ${PYTHON} ${PICTURE_TOOL} ${CMAKE_SOURCE_DIR}/assets/graphics
          ${CMAKE_SOURCE_DIR}/assets/blocks.txt ${GAME_DIR}/graphics ${PICTURE_NAMES}
  DEPENDS ${PICTURE_SOURCES} ${CMAKE_SOURCE_DIR}/assets/blocks.txt
  COMMENT "Drawing the pictures"
  VERBATIM)
add_custom_target(game_pictures DEPENDS ${PICTURE_FILES})
set_property(GLOBAL APPEND PROPERTY GAME_DATA_TARGETS game_pictures)
