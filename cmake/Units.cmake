# A unit is one C-linkage translation unit compiled once as an object library.
# A delivered unit is also copied to <build>/<unit>.o: the delivered module is
# the very object that its program links, not a second compilation.
#
# Units are built without exceptions and RTTI and call only the C library, so
# their objects link into plain C programs without the C++ runtime.
function(strukture_unit name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "DELIVER" "" "SOURCES")
  add_library(${name} OBJECT ${arg_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -fno-exceptions -fno-rtti)
  if(arg_DELIVER)
    set(delivered ${PROJECT_BINARY_DIR}/${name}.o)
    add_custom_command(OUTPUT ${delivered}
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_OBJECTS:${name}> ${delivered}
      DEPENDS ${name} $<TARGET_OBJECTS:${name}>
      VERBATIM)
    add_custom_target(${name}_object ALL DEPENDS ${delivered})
  endif()
endfunction()

# A program is the link of units only, done by the C driver, and is left at
# <build>/<name>. Test builds of a program link the same units. The objects
# are added as sources: linking the object libraries would make CMake add the
# C++ runtime to the link, which the units do not need.
function(strukture_program name)
  add_executable(${name})
  foreach(unit IN LISTS ARGN)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:${unit}>)
  endforeach()
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
    LINKER_LANGUAGE C)
endfunction()
