# Toolchain for aarch64 handhelds: cmake --toolchain cmake/port-aarch64.cmake
# -DPV_PORT_ROOT=$(scripts/build-port-deps.sh aarch64)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(PV_PORT_TRIPLET aarch64-linux-gnu)
set(PV_PORT_QEMU qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/port-toolchain.cmake)
