# Installing as Debian's games are laid out (the program in games/, its data in
# share/games/pentavale/) with the desktop files; debian/ packs this install.

set(PV_INSTALL_GAMES_DIR games CACHE STRING "Folder of the program, under the prefix")
set(PV_INSTALL_DATA_DIR share/games/pentavale CACHE STRING "Folder of the game's data, under the prefix")
set(PV_APP_ID com.tarvenic.pentavale CACHE STRING "The desktop and AppStream id")
set(PV_HOMEPAGE https://tarvenic.example/pentavale CACHE STRING "The game's web page")
set(PV_SCREENSHOTS_URL ${PV_HOMEPAGE}/screenshots CACHE STRING "Where docs/screenshots/ is published")
set(PV_RELEASE_DATE 2026-12-16)

# The game finds its installed data relative to its own folder, so the
# installed tree can be moved anywhere.
file(RELATIVE_PATH installed_data /prefix/${PV_INSTALL_GAMES_DIR} /prefix/${PV_INSTALL_DATA_DIR})
target_compile_definitions(pv_platform PRIVATE PV_INSTALLED_DATA="${installed_data}")

# Built beside the game folder, never in it: icons, the filled-in metainfo,
# the compressed manual page and changelog.
set(DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)
set(PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
set(ICON_SIZES 16 32 48 64 128 256)
set(icon_files)
foreach(size ${ICON_SIZES})
  list(APPEND icon_files ${DESKTOP_DIR}/icons/${size}x${size}/apps/pentavale.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND ${PYTHON} ${CMAKE_SOURCE_DIR}/tools/pictures/make_icons.py ${GAME_DIR}/graphics ${DESKTOP_DIR}/icons
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/pictures/make_icons.py game_pictures
          ${GAME_DIR}/graphics/block1.png ${GAME_DIR}/graphics/hand.png
  COMMENT "Drawing the desktop icons"
  VERBATIM)

# The window carries the 64x64 icon, built into the program, and the desktop
# entry's id as its X11 class and Wayland app id, so docks match the two.
set(window_icon ${DESKTOP_DIR}/window_icon.inc)
add_custom_command(
  OUTPUT ${window_icon}
  COMMAND ${PYTHON} ${CMAKE_SOURCE_DIR}/tools/pictures/make_icons.py --window ${window_icon} ${GAME_DIR}/graphics
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/pictures/make_icons.py game_pictures
          ${GAME_DIR}/graphics/block1.png ${GAME_DIR}/graphics/hand.png
  VERBATIM)
add_custom_target(window_icon DEPENDS ${window_icon})
add_dependencies(pv_platform window_icon)
target_compile_definitions(pv_platform PRIVATE PV_WINDOW_ICON="${window_icon}" PV_APP_ID="${PV_APP_ID}")
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/sdl2/platform_sdl2.cpp DIRECTORY ${CMAKE_SOURCE_DIR}/src
                            PROPERTIES OBJECT_DEPENDS ${window_icon})

# The desktop entry and the metainfo, filled in, then with the translations
# of their texts from the catalogs po/LINGUAS lists merged in.
set(translated_files)
foreach(pair "pentavale.metainfo.xml.in|${PV_APP_ID}.metainfo.xml|--xml" "pentavale.desktop|${PV_APP_ID}.desktop|--desktop")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  list(GET pair 2 kind)
  configure_file(${PACKAGING}/${from} ${DESKTOP_DIR}/english/${to} @ONLY)
  add_custom_command(
    OUTPUT ${DESKTOP_DIR}/${to}
    COMMAND ${PV_MSGFMT} ${kind} --template=${DESKTOP_DIR}/english/${to} -d ${CMAKE_SOURCE_DIR}/po -o ${DESKTOP_DIR}/${to}
    DEPENDS ${DESKTOP_DIR}/english/${to} ${PV_CATALOG_SOURCES}
    COMMENT "Translating ${to}"
    VERBATIM)
  list(APPEND translated_files ${DESKTOP_DIR}/${to})
endforeach()
set(VERSION ${PROJECT_VERSION})
configure_file(${PACKAGING}/pentavale.6 ${DESKTOP_DIR}/pentavale.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/debian/changelog ${DESKTOP_DIR}/changelog COPYONLY)

# Debian wants these two compressed with gzip -9n (no name, no time stamp).
set(gzip_files)
foreach(pair "${DESKTOP_DIR}/pentavale.6|pentavale.6.gz" "${DESKTOP_DIR}/changelog|changelog.gz")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  add_custom_command(
    OUTPUT ${DESKTOP_DIR}/${to}
    COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${from} ${DESKTOP_DIR}/${to}
    DEPENDS ${from}
    VERBATIM)
  list(APPEND gzip_files ${DESKTOP_DIR}/${to})
endforeach()
add_custom_target(desktop_files ALL DEPENDS ${icon_files} ${gzip_files} ${translated_files})

install(TARGETS pentavale RUNTIME DESTINATION ${PV_INSTALL_GAMES_DIR})
# The data, read-only for everyone; a settings file of the build stays behind.
list(TRANSFORM PV_DATA_FOLDERS PREPEND ${GAME_DIR}/ OUTPUT_VARIABLE data_folders)
list(TRANSFORM PV_DATA_FILES PREPEND ${GAME_DIR}/ OUTPUT_VARIABLE data_files)
install(DIRECTORY ${data_folders}
        DESTINATION ${PV_INSTALL_DATA_DIR}
        FILE_PERMISSIONS OWNER_READ GROUP_READ WORLD_READ OWNER_WRITE
        DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                              WORLD_READ WORLD_EXECUTE)
install(FILES ${data_files} DESTINATION ${PV_INSTALL_DATA_DIR})
install(FILES ${DESKTOP_DIR}/${PV_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${DESKTOP_DIR}/${PV_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size ${ICON_SIZES})
  install(FILES ${DESKTOP_DIR}/icons/${size}x${size}/apps/pentavale.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${DESKTOP_DIR}/pentavale.6.gz DESTINATION share/man/man6)
install(FILES ${DESKTOP_DIR}/changelog.gz ${CMAKE_SOURCE_DIR}/debian/copyright DESTINATION share/doc/pentavale)
