# Installation, the CMake package, pkg-config files and the Debian package.
# Destinations follow GNUInstallDirs: relative to the prefix unless set absolute.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(STRUKTURE_MAINTAINER "strukture maintainers <maintainers@users.noreply.c-seed-7d207ef3.example>"
    CACHE STRING "Maintainer named in the Debian package and its changelog")
set(STRUKTURE_DEBIAN_REVISION 1)
set(STRUKTURE_OBJECT_DIR ${CMAKE_INSTALL_LIBDIR}/strukture)
set(STRUKTURE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/strukture)

install(TARGETS avl_demo tree_demo hm_demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES avl_demo/avl.h tree_demo/red.h tree_demo/velmor.h hm_demo/korvel.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/strukture)
# Relocatable objects: never stripped, or they could not be linked.
install(FILES ${PROJECT_BINARY_DIR}/avl.o ${PROJECT_BINARY_DIR}/velmor.o ${PROJECT_BINARY_DIR}/red.o
              ${PROJECT_BINARY_DIR}/korvel.o ${PROJECT_BINARY_DIR}/tirpan.o
        DESTINATION ${STRUKTURE_OBJECT_DIR})

# Man pages and the Debian changelog are installed compressed, as Debian asks.
set(compressed)
foreach(page avl_demo tree_demo hm_demo)
  set(gz ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND sh -c "gzip -9n -c '${PROJECT_SOURCE_DIR}/man/${page}.1' > '${gz}'"
    DEPENDS ${PROJECT_SOURCE_DIR}/man/${page}.1 VERBATIM)
  list(APPEND compressed ${gz})
  install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
configure_file(packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog.Debian @ONLY)
set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND sh -c "gzip -9n -c '${PROJECT_BINARY_DIR}/packaging/changelog.Debian' > '${changelog}'"
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.Debian VERBATIM)
list(APPEND compressed ${changelog})
add_custom_target(compressed_docs ALL DEPENDS ${compressed})

install(FILES README.md LICENSE packaging/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})

configure_package_config_file(packaging/strukture-config.cmake.in
  ${PROJECT_BINARY_DIR}/packaging/strukture-config.cmake
  INSTALL_DESTINATION ${STRUKTURE_CMAKE_DIR}
  PATH_VARS STRUKTURE_OBJECT_DIR CMAKE_INSTALL_INCLUDEDIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/packaging/strukture-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/packaging/strukture-config.cmake
              ${PROJECT_BINARY_DIR}/packaging/strukture-config-version.cmake
        DESTINATION ${STRUKTURE_CMAKE_DIR})

# pkg-config files. With a library folder relative to the prefix they find
# the prefix from their own folder, so an installed tree can be moved. With
# an absolute library folder, or for the system prefix /usr (where the tree
# is never moved and pkg-config must see /usr/include to leave it out), they
# name the absolute folders.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(STRUKTURE_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
  set(STRUKTURE_PC_LIBDIR "${CMAKE_INSTALL_FULL_LIBDIR}")
  set(STRUKTURE_PC_INCLUDEDIR "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
else()
  file(RELATIVE_PATH up "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
  string(REGEX REPLACE "/$" "" up "${up}")
  set(STRUKTURE_PC_PREFIX "\${pcfiledir}/${up}")
  set(STRUKTURE_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
  if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
    set(STRUKTURE_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
  else()
    set(STRUKTURE_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
  endif()
endif()
foreach(unit korvel velmor avl)
  set(pc ${PROJECT_BINARY_DIR}/packaging/strukture-${unit}.pc)
  configure_file(packaging/strukture-${unit}.pc.in ${pc} @ONLY)
  install(FILES ${pc} DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()

set(CPACK_PACKAGE_NAME strukture)
set(CPACK_PACKAGE_VENDOR "The strukture authors")
set(CPACK_PACKAGE_CONTACT "${STRUKTURE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "AVL tree, search tree and hash map modules with demo programs")
set(CPACK_PACKAGE_DESCRIPTION "Three small console programs, each exercising one data-structure module:
avl_demo (an AVL tree of 32-bit keys), tree_demo (an unbalanced search tree
loaded from a number list and from a level-order line) and hm_demo (a chained
hash map with multiply-shift hashing). The modules are shipped as relocatable
objects with C headers, a CMake package and pkg-config files, so that C and
C++ programs can link them.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${STRUKTURE_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${STRUKTURE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/strukture")
include(CPack)

# An install run by root (sudo) into a system prefix writes its manifest into
# the build folder last. Creating it beforehand with the build folder's owner
# keeps it that user's, so a later install as that user can rewrite it.
string(CONFIGURE [[
  if(CMAKE_INSTALL_COMPONENT)
    set(manifest "install_manifest_${CMAKE_INSTALL_COMPONENT}.txt")
  else()
    set(manifest "install_manifest.txt")
  endif()
  file(TOUCH "@PROJECT_BINARY_DIR@/${manifest}")
  execute_process(COMMAND chown "--reference=@PROJECT_BINARY_DIR@" "@PROJECT_BINARY_DIR@/${manifest}")
]] keep_manifest_owner @ONLY)
install(CODE "${keep_manifest_owner}")
