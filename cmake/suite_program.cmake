# One program of the suite, from its folder: the library of its steps (the folder its include
# directory), its main as a library that the suite's one program image links (suite/), and its
# tests, which link the library and TEST_LINKS.
#   morvane_program(NAME SOURCES ... LINKS ... MAIN file TESTS ... TEST_LINKS ...)
function(morvane_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" "MAIN" "SOURCES;LINKS;TESTS;TEST_LINKS")
  add_library(morvane_${name} ${program_SOURCES})
  target_include_directories(morvane_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(morvane_${name} PUBLIC ${program_LINKS})

  add_library(morvane_${name}_main ${program_MAIN})
  target_link_libraries(morvane_${name}_main PUBLIC morvane_${name} PRIVATE morvane_entry)

  if(MORVANE_TESTS)
    add_executable(${name}_tests ${program_TESTS})
    target_link_libraries(${name}_tests
      PRIVATE morvane_${name} ${program_TEST_LINKS} GTest::gtest_main)
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 30)
  endif()
endfunction()
