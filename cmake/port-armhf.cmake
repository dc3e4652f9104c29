# Toolchain for armhf handhelds: cmake --toolchain cmake/port-armhf.cmake
# -DPV_PORT_ROOT=$(scripts/build-port-deps.sh armhf)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(PV_PORT_TRIPLET arm-linux-gnueabihf)
set(PV_PORT_QEMU qemu-arm-static)
include(${CMAKE_CURRENT_LIST_DIR}/port-toolchain.cmake)
