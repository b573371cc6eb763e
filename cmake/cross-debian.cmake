# Shared part of the cross toolchain files: Debian's cross compiler for
# ${cross_triplet}, libraries from Debian's multiarch folders (GoogleTest as
# libgtest-dev:<arch>), and the binaries run through qemu-user. qemu finds the
# target's dynamic loader and C library under /usr/<triplet> only when told
# with -L; ctest, GoogleTest's test discovery and the tests that start
# programs all run binaries through this emulator command.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${cross_processor})
set(CMAKE_C_COMPILER ${cross_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${cross_triplet}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${cross_triplet})
set(CMAKE_CROSSCOMPILING_EMULATOR ${cross_qemu} -L /usr/${cross_triplet})
