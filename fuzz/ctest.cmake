# The fuzz stage of the program's tests (label "fuzz"): fuzz_build configures
# and builds fuzz/ with clang into <build>/fuzz, then each target runs for
# BX_FUZZ_SECONDS from its checked-in seeds (fuzz/corpus/<target>, where the
# inputs of crashes found and fixed stay as regressions). New inputs go to
# <build>/fuzz/work, crashes to <build>/fuzz/crashes. Without clang the stage
# is left out.
option(BX_FUZZ "Run the libFuzzer targets (needs clang and its fuzzer runtime)" ON)
set(BX_FUZZ_SECONDS 20 CACHE STRING "How long each fuzz target runs in the tests")
find_program(BX_FUZZ_CLANGXX NAMES clang++ clang++-14)

if(BX_FUZZ AND BX_FUZZ_CLANGXX)
  set(bx_fuzz_dir ${CMAKE_BINARY_DIR}/fuzz)
  cmake_host_system_information(RESULT bx_cores QUERY NUMBER_OF_LOGICAL_CORES)
  add_test(NAME fuzz_build
           COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/fuzz -DBINARY=${bx_fuzz_dir}
                   -DCLANGXX=${BX_FUZZ_CLANGXX} "-DCCACHE=${CCACHE_PROGRAM}" -DJOBS=${bx_cores}
                   -P ${CMAKE_SOURCE_DIR}/fuzz/build.cmake)
  set_tests_properties(fuzz_build PROPERTIES FIXTURES_SETUP bx_fuzz LABELS fuzz TIMEOUT 900)

  foreach(t 6bit amount_words settings_cipher ini tsql procedure xls)
    file(MAKE_DIRECTORY ${bx_fuzz_dir}/work/${t} ${bx_fuzz_dir}/crashes)
    set(seeds ${CMAKE_SOURCE_DIR}/fuzz/corpus/${t})
    if(t STREQUAL "procedure")
      list(APPEND seeds ${CMAKE_SOURCE_DIR}/embedded/procedures)
    endif()
    add_test(NAME fuzz_${t}
             COMMAND ${bx_fuzz_dir}/fuzz_${t} -max_total_time=${BX_FUZZ_SECONDS} -print_final_stats=1
                     -rss_limit_mb=2048 -artifact_prefix=${bx_fuzz_dir}/crashes/${t}-
                     ${bx_fuzz_dir}/work/${t} ${seeds})
    set_tests_properties(fuzz_${t} PROPERTIES FIXTURES_REQUIRED bx_fuzz LABELS fuzz
                         TIMEOUT 180 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
  endforeach()
endif()
