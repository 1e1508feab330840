# dp_library(<name> [DEPS <targets>...] [TEST_DEPS <targets>...]
#            [TEST_LABELS <labels>...] [SOAK])
#
# Builds the folder's sources (every *.cpp but *_test.cpp) into the static
# library <name>, and its *_test.cpp files into one test binary <name>_tests
# registered with CTest. With SOAK, the tests whose suite name starts with
# "Soak" (a "Soak" instantiation) carry the label soak as well; ctest -LE soak
# leaves them out. A fuzz build (DP_FUZZ) builds no test binary. Headers are included from the project root:
# #include "core/logging/logger.h".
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
  if(DP_FUZZ)
    # Only the libraries a harness links are built.
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  if(tests AND NOT DP_FUZZ)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gmock GTest::gtest_main)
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
