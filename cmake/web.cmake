# The browser build (emcmake): the game on the SDL2 libraries that
# scripts/build-web-deps.sh makes, its data taken from a desktop build's game
# folder with the music re-encoded smaller, all turned into one page in
# ${CMAKE_BINARY_DIR}/page (index.html, pentavale.js, .wasm and .data, the
# manifest, icons and offline worker) and the same page zipped for game
# hosts in ${CMAKE_BINARY_DIR}/pentavale-web.zip.
set(PV_WEB_DEPS "" CACHE PATH "The libraries made by scripts/build-web-deps.sh")
set(PV_GAME_DATA "" CACHE PATH "A desktop build's game folder, with the data")
if(NOT EXISTS ${PV_WEB_DEPS}/lib/libSDL2.a)
  message(FATAL_ERROR "PV_WEB_DEPS must name the libraries made by scripts/build-web-deps.sh")
endif()
if(NOT EXISTS ${PV_GAME_DATA}/graphics)
  message(FATAL_ERROR "PV_GAME_DATA must name a desktop build's game folder with its data")
endif()
# The game's facts the page is filled in with: the desktop build's, beside its game folder.
set(PV_FACTS ${PV_GAME_DATA}/../facts.json CACHE FILEPATH "A desktop build's facts.json")
if(NOT EXISTS ${PV_FACTS})
  message(FATAL_ERROR "PV_FACTS must name a desktop build's facts.json (its game_facts target writes it)")
endif()
foreach(prog oggdec oggenc)
  find_program(PV_${prog}_PATH ${prog})
  if(NOT PV_${prog}_PATH)
    message(FATAL_ERROR "The page's music needs '${prog}' (Debian package vorbis-tools).")
  endif()
endforeach()
set(PV_TESTS OFF CACHE BOOL "Build the tests" FORCE)
# The page's code is optimised for size: its download is most of a first
# visit's wait, and the game draws its 30 frames a second with time to spare.
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")

# What the game's SDL 1.2 includes resolve to in the browser.
add_library(pv_sdl INTERFACE)
target_include_directories(pv_sdl INTERFACE
  ${CMAKE_SOURCE_DIR}/src/platform/sdl2/include ${PV_WEB_DEPS}/include)
set(web_libs SDL2_ttf SDL2_mixer SDL2_image SDL2 freetype png vorbis ogg z)
list(TRANSFORM web_libs PREPEND ${PV_WEB_DEPS}/lib/lib)
list(TRANSFORM web_libs APPEND .a)
target_link_libraries(pv_sdl INTERFACE ${web_libs})

# The data: pictures, sounds, rooms and font as they are, preloaded; the
# music at the mixer's own 11025 Hz, in mono and at Vorbis quality 0, which
# keeps the page small (about 0.9 MB of music instead of 2.2 MB), in the
# page's music folder, which the page fetches after the first frame, as it
# does the hint lists.
set(web_data ${CMAKE_BINARY_DIR}/page-data)
set(web_music_dir ${CMAKE_BINARY_DIR}/page/music)
set(web_later)  # the files fetched after the first frame
file(GLOB music_scores CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/music/*.abc)
foreach(score ${music_scores})
  get_filename_component(name ${score} NAME_WE)
  set(out ${web_music_dir}/${name}.ogg)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${web_music_dir}
    COMMAND ${PV_oggdec_PATH} -Q -o ${CMAKE_BINARY_DIR}/${name}.wav ${PV_GAME_DATA}/music/${name}.ogg
    COMMAND ${PV_oggenc_PATH} -Q --resample 11025 --downmix -q 0 -s 1 -o ${out} ${CMAKE_BINARY_DIR}/${name}.wav
    COMMAND ${CMAKE_COMMAND} -E rm ${CMAKE_BINARY_DIR}/${name}.wav
    DEPENDS ${PV_GAME_DATA}/music/${name}.ogg
    COMMENT "Re-encoding ${name}.ogg for the page"
    VERBATIM)
  list(APPEND web_later ${out})
endforeach()
# The hint lists are fetched after the first frame too, from the page's
# root: the game lists a room itself until they land.
set(web_hint_lists ${PV_HINT_LISTS_FILE})
set(web_hints ${CMAKE_BINARY_DIR}/page/${web_hint_lists})
add_custom_command(OUTPUT ${web_hints}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/page
  COMMAND ${CMAKE_COMMAND} -E copy ${PV_GAME_DATA}/${web_hint_lists} ${web_hints}
  DEPENDS ${PV_GAME_DATA}/${web_hint_lists}
  COMMENT "Copying ${web_hint_lists} for the page"
  VERBATIM)
list(APPEND web_later ${web_hints})
# Every other folder and file of the data layout is copied as it is.
set(web_inputs)
set(web_copies)
foreach(folder ${PV_DATA_FOLDERS})
  if(NOT folder STREQUAL "music")
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${PV_GAME_DATA}/${folder}/*)
    list(APPEND web_inputs ${inputs})
    list(APPEND web_copies COMMAND ${CMAKE_COMMAND} -E copy_directory ${PV_GAME_DATA}/${folder} ${web_data}/${folder})
  endif()
endforeach()
foreach(file ${PV_DATA_FILES})
  if(file STREQUAL web_hint_lists)
    continue()
  endif()
  list(APPEND web_inputs ${PV_GAME_DATA}/${file})
  list(APPEND web_copies COMMAND ${CMAKE_COMMAND} -E copy ${PV_GAME_DATA}/${file} ${web_data}/${file})
endforeach()
# From an empty folder, so that nothing a former build left there (a file
# since dropped from the layout or fetched later) is packed into the page.
add_custom_command(OUTPUT ${web_data}/.copied
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${web_data}
  ${web_copies}
  COMMAND ${CMAKE_COMMAND} -E touch ${web_data}/.copied
  DEPENDS ${web_inputs}
  COMMENT "Gathering the page's data"
  VERBATIM)
add_custom_target(web_data DEPENDS ${web_later} ${web_data}/.copied)

# pv_web_page(target): links `target` into the page.
function(pv_web_page target)
  set(page ${CMAKE_BINARY_DIR}/page)
  file(MAKE_DIRECTORY ${page})
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${page} SUFFIX .js
    # Debian's emcc runs its JavaScript tools with the Debian node modules.
    CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs"
    LINK_DEPENDS "${web_later};${web_data}/.copied;${PV_FACTS};${CMAKE_SOURCE_DIR}/web/library-funcs.json;${CMAKE_SOURCE_DIR}/web/asyncify-remove.json;${CMAKE_SOURCE_DIR}/web/index.html;${CMAKE_SOURCE_DIR}/tools/web/page_texts.py;${CMAKE_SOURCE_DIR}/web/sw.js;${CMAKE_SOURCE_DIR}/web/manifest.webmanifest;${CMAKE_SOURCE_DIR}/docs/screenshots/phone-landscape.png;${CMAKE_SOURCE_DIR}/docs/screenshots/phone-portrait.png")
  add_dependencies(${target} web_data)
  target_link_options(${target} PRIVATE
    -Os -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    # Only code that can be on the stack while the game waits for its next
    # frame needs Asyncify's unwinding. The font, picture and sound
    # libraries, SDL's allocation, errors, events, blits and audio
    # conversion, the game's blit and fill, the allocator and the C and C++
    # libraries' files and formatting never wait, whatever they call through
    # their pointers (their own helpers; the page has no threads, so SDL's
    # locks never wait either): they are left as they are, smaller and quicker.
    -sASYNCIFY_REMOVE=@${CMAKE_SOURCE_DIR}/web/asyncify-remove.json
    -sINITIAL_MEMORY=33554432 -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web
    # The JavaScript helpers SDL2's audio code calls, listed in a file.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json
    "SHELL:--preload-file ${web_data}@/" "SHELL:--exclude-file ${web_data}/.copied")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest ${page}/manifest.webmanifest
    # The install dialog's pictures of the game on a phone, as the manifest names them.
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/docs/screenshots/phone-landscape.png ${page}/screenshot-wide.png
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/docs/screenshots/phone-portrait.png ${page}/screenshot-narrow.png
    COMMAND ${PYTHON} ${CMAKE_SOURCE_DIR}/tools/pictures/make_icons.py --web ${page} ${PV_GAME_DATA}/graphics
    COMMAND ${PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/finish_page.py --facts ${PV_FACTS} --catalogs ${PV_GAME_DATA}/locale
      ${CMAKE_SOURCE_DIR}/web ${page}
      ${CMAKE_BINARY_DIR}/pentavale-web.zip
    VERBATIM)
endfunction()
