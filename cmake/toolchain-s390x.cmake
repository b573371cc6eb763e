# Cross build for s390x (s390x-linux-gnu), tested under qemu-s390x:
#   cmake -S . -B build-s390x -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-s390x.cmake -DSTRUKTURE_BENCH=OFF
set(cross_processor s390x)
set(cross_triplet s390x-linux-gnu)
set(cross_qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/cross-debian.cmake)
