# Precompiled headers: every test binary can include one header of the test framework and the standard library,
# compiled once (dp_test_pch) and reused. A compiler cache cannot reuse objects built against a precompiled header
# (ccache then misses on every file), so it is on by default only when no compiler launcher is set: a cold build
# such as CI's. Only GCC: clang refuses a precompiled header whose command-line macros differ from the file's, and
# the test binaries each define their own.
set(dp_pch_default OFF)
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(dp_pch_default ON)
endif()
option(DP_PCH "Compile the test binaries against one precompiled header (GCC only)" ${dp_pch_default})
if(DP_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT DP_FUZZ)
  file(WRITE ${PROJECT_BINARY_DIR}/dp_test_pch.cpp "")
  add_library(dp_test_pch OBJECT ${PROJECT_BINARY_DIR}/dp_test_pch.cpp)
  target_link_libraries(dp_test_pch PRIVATE GTest::gmock GTest::gtest)
  # Built as the test binaries are (see dp_unoptimised_tests): GCC takes a header only under the same optimisation.
  target_compile_options(dp_test_pch PRIVATE -O0)
  # The test framework and the standard and JSON headers that most tests include, directly or through the code
  # they test; only headers from outside the project, so that no change to it rebuilds the header.
  target_precompile_headers(dp_test_pch PRIVATE <gmock/gmock.h> <gtest/gtest.h> <algorithm> <array> <chrono> <cmath>
    <cstdint> <deque> <filesystem> <functional> <map> <memory> <nlohmann/json.hpp> <optional> <set> <span> <sstream>
    <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>)
endif()

# Unity batches: each target compiles its sources a few at a time in one unit, so the headers they share (the
# screens' headers pull in most of the client) are read once per batch instead of once per file; that is most of a
# cold build's time. A compiler cache gains nothing from it and rebuilds a whole batch for one changed file, so it is
# on by default only where there is no compiler launcher, as for the precompiled header.
# The sanitized and fuzz builds keep to single files: their warnings and reports are the ones checked file by file.
set(dp_unity_default ${dp_pch_default})
if(DP_FUZZ OR DP_SANITIZE)
  set(dp_unity_default OFF)
endif()
option(DP_UNITY "Compile each target's sources in unity batches" ${dp_unity_default})
if(DP_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
endif()

# dp_unity_exclusions(): the sources cmake/unity_exclusions.txt lists compile on their own, outside the batches: each
# defines a name another file of its batch defines too (a test's frame constant, a helper in an unnamed namespace),
# which is sound across files and a clash inside one. Called once every folder is added.
function(dp_unity_exclusions)
  if(NOT DP_UNITY)
    return()
  endif()
  set(list ${PROJECT_SOURCE_DIR}/cmake/unity_exclusions.txt)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  file(STRINGS ${list} sources REGEX "^[^#]")
  foreach(source ${sources})
    string(STRIP "${source}" source)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${source})
      message(FATAL_ERROR "cmake/unity_exclusions.txt lists ${source}, which does not exist")
    endif()
    # The folder whose CMakeLists.txt compiles it: its own, or the nearest one above it.
    get_filename_component(folder ${PROJECT_SOURCE_DIR}/${source} DIRECTORY)
    while(NOT EXISTS ${folder}/CMakeLists.txt)
      get_filename_component(folder ${folder} DIRECTORY)
    endwhile()
    # The benchmarks compile some of the programs' files too.
    set_source_files_properties(${PROJECT_SOURCE_DIR}/${source} DIRECTORY ${folder} ${PROJECT_SOURCE_DIR}/bench
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

# dp_library(<name> [DEPS <targets>...] [TEST_DEPS <targets>...] [TEST_LABELS <labels>...] [SOAK])
#
# Builds the folder's sources (every *.cpp but *_test.cpp) into the static
# library <name>, and its *_test.cpp files into one test binary <name>_tests
# registered with CTest. Headers are included from the project root:
# #include "core/logging/logger.h". With SOAK, the tests of suites named
# Soak* carry the label soak as well and are left out of the usual test run.
function(dp_library name)
  cmake_parse_arguments(ARG "SOAK" "" "DEPS;TEST_DEPS;TEST_LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(tests)
    list(REMOVE_ITEM sources ${tests})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY DP_LIBRARIES ${name})
  if(tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gmock GTest::gtest_main)
    dp_use_test_pch(${name}_tests)
    if(ARG_SOAK)
      gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}." TEST_FILTER "-Soak*"
        PROPERTIES LABELS "${ARG_TEST_LABELS}")
      # Discovery flattens a list of labels, so a script run after it labels the soak tests.
      gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}." TEST_FILTER "Soak*"
        TEST_LIST ${name}_soak_tests)
      set(soak_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_soak_labels.cmake)
      file(WRITE ${soak_script}
        "if(${name}_soak_tests)\n  set_tests_properties(\${${name}_soak_tests} PROPERTIES LABELS \"${ARG_TEST_LABELS};soak\")\nendif()\n")
      set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${soak_script})
    else()
      gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}." PROPERTIES LABELS "${ARG_TEST_LABELS}")
    endif()
  endif()
endfunction()

# dp_use_test_pch(<target>): the test binary <target> compiles against the shared precompiled header, when there is one.
function(dp_use_test_pch target)
  if(TARGET dp_test_pch)
    target_precompile_headers(${target} REUSE_FROM dp_test_pch)
    # GCC skips a precompiled header built with other options without a word, and the file then compiles at the
    # old speed: an error instead.
    target_compile_options(${target} PRIVATE -Winvalid-pch)
  endif()
endfunction()

# dp_unoptimised_tests(<dir>): every test binary (a target named *_tests) under <dir> compiles its own sources
# without optimisation. Test files are most of the build's compile time and need no speed of their own: the code
# they test comes from the libraries, which keep the build type's optimisation (and the sanitizers' -O1).
function(dp_unoptimised_tests dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    if(target MATCHES "_tests$")
      target_compile_options(${target} PRIVATE -O0)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    dp_unoptimised_tests(${subdirectory})
  endforeach()
endfunction()
