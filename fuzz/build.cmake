# Configures and builds the fuzz project: cmake -DSOURCE=<fuzz> -DBINARY=<dir>
# -DCLANGXX=<clang++> [-DCCACHE=<ccache>] -DJOBS=<n> -P build.cmake
set(args -S ${SOURCE} -B ${BINARY} -DCMAKE_CXX_COMPILER=${CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if(CCACHE)
  # As in the program's build: paths relative to the source tree, so work trees share objects.
  get_filename_component(root ${SOURCE}/.. ABSOLUTE)
  set(ENV{CCACHE_BASEDIR} ${root})
  set(ENV{CCACHE_NOHASHDIR} 1)
  set(ENV{CCACHE_SLOPPINESS} pch_defines,time_macros,include_file_mtime,include_file_ctime)
  list(APPEND args -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} ${args} OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring the fuzz targets failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} -j${JOBS} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "building the fuzz targets failed")
endif()
