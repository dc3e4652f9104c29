# The handheld cross build, shared by cmake/port-<arch>.cmake: Debian 12's
# cross compilers against the Debian 11 root of scripts/build-port-deps.sh.
# Debian 12's own C library headers and start files and its C++ runtime
# (which wants glibc 2.36) are kept out: the root's glibc 2.31 headers and
# start files, GCC 10's C++ headers and its static libstdc++ are used, so the
# programs run on any firmware with glibc 2.31 or newer.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${PV_PORT_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${PV_PORT_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${PV_PORT_TRIPLET})

if(NOT PV_PORT_ROOT)
  set(PV_PORT_ROOT "$ENV{PV_PORT_ROOT}")
endif()
if(NOT EXISTS "${PV_PORT_ROOT}/.complete")
  message(FATAL_ERROR "PV_PORT_ROOT must name the root made by scripts/build-port-deps.sh")
endif()
set(PV_PORT_ROOT "${PV_PORT_ROOT}" CACHE PATH "The root made by scripts/build-port-deps.sh")
# The compiler checks run in projects of their own and need the root too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PV_PORT_ROOT)

set(root ${PV_PORT_ROOT})
set(CMAKE_SYSROOT ${root})
execute_process(COMMAND ${CMAKE_C_COMPILER} -print-file-name=include
  OUTPUT_VARIABLE gcc_include OUTPUT_STRIP_TRAILING_WHITESPACE)
set(c_includes "-nostdinc -isystem ${gcc_include} -isystem ${root}/usr/include/${PV_PORT_TRIPLET} -isystem ${root}/usr/include")
set(cxx_includes "-isystem ${root}/usr/include/c++/10 -isystem ${root}/usr/include/${PV_PORT_TRIPLET}/c++/10 -isystem ${root}/usr/include/c++/10/backward")
set(CMAKE_C_FLAGS_INIT "${c_includes}")
set(CMAKE_CXX_FLAGS_INIT "${cxx_includes} ${c_includes}")
# -B: the root's start files (crt1.o, crti.o); -L: its libraries before the
# compiler's own; -rpath-link: where SDL2's own dependencies are.
set(link "-B${root}/usr/lib/${PV_PORT_TRIPLET}/ -L${root}/usr/lib/gcc/${PV_PORT_TRIPLET}/10")
string(APPEND link " -L${root}/lib/${PV_PORT_TRIPLET} -L${root}/usr/lib/${PV_PORT_TRIPLET}")
string(APPEND link " -Wl,-rpath-link,${root}/lib/${PV_PORT_TRIPLET}:${root}/usr/lib/${PV_PORT_TRIPLET}")
string(APPEND link " -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${link}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${link}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${link}")

set(CMAKE_FIND_ROOT_PATH ${root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} ${root}/usr/lib/${PV_PORT_TRIPLET}/pkgconfig:${root}/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${root})
set(ENV{PKG_CONFIG_PATH} "")

# Target programs (tests, test discovery) run under qemu-user with the root
# as their library prefix.
find_program(PV_PORT_QEMU_PATH ${PV_PORT_QEMU})
if(PV_PORT_QEMU_PATH)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PV_PORT_QEMU_PATH} -L ${root})
endif()
