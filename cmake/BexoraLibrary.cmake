# One static library per source folder, and the rule that dependencies run
# downwards: see CONTRIBUTING.md.
#
# bx_library(<folder> [DEPENDS <folder>...] [QT <Qt component>...] [LIBS <target>...]
#            [SOURCES <file>...])
#
# Builds the files of <folder> (relative to the source tree, e.g. "db" or "ui/common") as the
# static library bexora_<folder with "/" as "_"> (bexora_db, bexora_ui_common). DEPENDS names the
# folders it builds on; they must stand above it in the top CMakeLists.txt, and what they depend
# on comes with them. A library sees only the headers of its own folder and of the folders it
# depends on: each one has an include folder of its own in the build tree in which only its
# source folder appears, and the source tree itself is on no include path. So `#include "db/x.h"`
# in a folder that does not depend on db/ does not compile.
#
# A folder without a .cpp file yet becomes an interface library with the same rules.
function(bx_library folder)
  cmake_parse_arguments(BX "" "" "DEPENDS;QT;LIBS;SOURCES" ${ARGN})
  if(BX_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "bx_library(${folder}): unknown arguments ${BX_UNPARSED_ARGUMENTS}")
  endif()
  file(RELATIVE_PATH here ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT here STREQUAL folder)
    message(FATAL_ERROR "bx_library(${folder}) is called from ${here}/CMakeLists.txt")
  endif()
  string(REPLACE "/" "_" id "${folder}")
  set(target bexora_${id})

  # The library's own include folder: <build>/include/<id>/<folder> -> <source>/<folder>.
  set(include_dir ${CMAKE_BINARY_DIR}/include/${id})
  get_filename_component(link_parent ${include_dir}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  if(NOT EXISTS ${include_dir}/${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_dir}/${folder} SYMBOLIC)
  endif()

  set(has_code FALSE)
  foreach(f ${BX_SOURCES})
    if(f MATCHES "\\.cpp$")
      set(has_code TRUE)
    endif()
  endforeach()
  if(has_code)
    add_library(${target} STATIC ${BX_SOURCES})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE ${BX_SOURCES})
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${include_dir})
  foreach(dep ${BX_DEPENDS})
    string(REPLACE "/" "_" dep_id "${dep}")
    if(NOT TARGET bexora_${dep_id})
      message(FATAL_ERROR "bx_library(${folder}): ${dep} must stand above ${folder} in the list of folders")
    endif()
    target_link_libraries(${target} ${scope} bexora_${dep_id})
  endforeach()
  foreach(component ${BX_QT})
    target_link_libraries(${target} ${scope} Qt6::${component})
  endforeach()
  target_link_libraries(${target} ${scope} ${BX_LIBS})
endfunction()
