# Toolchain for 64-bit Windows with Debian's mingw-w64 (posix threads):
#   cmake --toolchain cmake/windows-x86_64.cmake \
#         -DPV_WIN_DEPS=$(scripts/build-windows-deps.sh | tail -1)
# Programs the build runs (the room converter, test discovery) run under
# Debian's wine through scripts/wine-run.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(PV_WIN_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PV_WIN_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PV_WIN_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${PV_WIN_TRIPLET}-windres)

if(NOT PV_WIN_DEPS)
  set(PV_WIN_DEPS "$ENV{PV_WIN_DEPS}")
endif()
if(NOT EXISTS "${PV_WIN_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "PV_WIN_DEPS must name the libraries made by scripts/build-windows-deps.sh")
endif()
set(PV_WIN_DEPS "${PV_WIN_DEPS}" CACHE PATH "The libraries made by scripts/build-windows-deps.sh")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PV_WIN_DEPS)

set(CMAKE_FIND_ROOT_PATH /usr/${PV_WIN_TRIPLET} ${PV_WIN_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe with no DLLs of its own: the C++ runtime and winpthreads linked
# in; no link time in its header, so the same sources make the same program.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
