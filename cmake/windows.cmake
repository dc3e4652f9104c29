# The Windows build (cmake/windows-x86_64.cmake): the SDL2 back end on the
# static libraries of scripts/build-windows-deps.sh, one pentavale.exe with
# no console window and its icon, version and manifest built in.
add_library(pv_sdl INTERFACE)
target_include_directories(pv_sdl INTERFACE
  ${CMAKE_SOURCE_DIR}/src/platform/sdl2/include ${PV_WIN_DEPS}/include)
# The game has its own main; SDL's WinMain wrapper only converts arguments
# the game does not take.
target_compile_definitions(pv_sdl INTERFACE SDL_MAIN_HANDLED)
set(win_libs SDL2_ttf freetype SDL2_mixer vorbis ogg SDL2_image png z SDL2)
list(TRANSFORM win_libs PREPEND ${PV_WIN_DEPS}/lib/lib)
list(TRANSFORM win_libs APPEND .a)
file(READ ${PV_WIN_DEPS}/windows-libs windows_libs)
string(STRIP "${windows_libs}" windows_libs)
separate_arguments(windows_libs UNIX_COMMAND "${windows_libs}")
target_link_libraries(pv_sdl INTERFACE ${win_libs} ${windows_libs})

# pv_windows_program(target): the icon, version information and manifest,
# and the Windows subsystem, so no console window opens with the game.
function(pv_windows_program target)
  set(icon ${CMAKE_BINARY_DIR}/windows/pentavale.ico)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${PYTHON} ${CMAKE_SOURCE_DIR}/tools/pictures/make_icons.py --ico ${icon} ${GAME_DIR}/graphics
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/pictures/make_icons.py game_pictures
            ${GAME_DIR}/graphics/block1.png ${GAME_DIR}/graphics/hand.png
    COMMENT "Drawing the Windows icon"
    VERBATIM)
  set(PV_ICON ${icon})
  set(PV_MANIFEST ${CMAKE_BINARY_DIR}/windows/pentavale.manifest)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/pentavale.manifest.in ${PV_MANIFEST} @ONLY)
  set(rc ${CMAKE_BINARY_DIR}/windows/pentavale.rc)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/pentavale.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${icon};${PV_MANIFEST}")
  target_sources(${target} PRIVATE ${rc})
  target_link_options(${target} PRIVATE -mwindows)
endfunction()
