# Cross build for armhf (arm-linux-gnueabihf), tested under qemu-arm:
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-armhf.cmake -DSTRUKTURE_BENCH=OFF
set(cross_processor arm)
set(cross_triplet arm-linux-gnueabihf)
set(cross_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/cross-debian.cmake)
