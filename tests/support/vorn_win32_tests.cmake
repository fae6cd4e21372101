# Tests of the Windows build, run by CTest under Wine through the toolchain's
# emulator (scripts/wine-run, inside scripts/with-wine).
#
# vorn_win32_test(NAME SOURCES files... LIBS targets... [ENV VAR=value...] [SERIAL]
#                 [REAL_INPUT] [PER_CASE] [PREFIX text] [X64])
#   One GoogleTest program, run as one CTest entry named PREFIX NAME: all its
#   cases in one Wine process (tests/support/win32/run_cases.sh).
#   SERIAL: the program runs alone, for tests whose windows another
#   process's window must not cover.
#   REAL_INPUT: alone too, for tests that send real input, since every Wine
#   process on the display shares one foreground window, keyboard and
#   pointer, and Wine's own start-up can take the focus on a loaded machine:
#   a case that fails gets one more try alone, and a case that passes only
#   then is listed in win32-retried-cases.log of the build folder.
#   PER_CASE: each case is its own CTest entry and its own process (listed
#   when the tests run, never at build time: listing needs Wine), for cases
#   that need what only a fresh process has.
#   X64: also one of the x64 build's tests (label x64: ctest -L x64), which
#   run what depends on the pointer size and the ABI; the programs driven by
#   real input run on x86 alone, within CI's time.
# vorn_win32_program_test(NAME SOURCES files... LIBS targets... [ARGS ...] [X64])
#   A plain program whose exit code is the result (C hosts and the like),
#   compiled as any host is, without the library's own definitions.
include(GoogleTest)

function(vorn_win32_test name)
  cmake_parse_arguments(T "SERIAL;REAL_INPUT;PER_CASE;X64" "PREFIX" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src
                                             ${PROJECT_SOURCE_DIR}/include)
  # The Windows API as the library's own code sees it.
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest vorn_definitions)
  # Beside VornViewer.dll, where Windows looks for a program's DLLs first.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  set(properties TIMEOUT 300)
  if(T_ENV)
    list(APPEND properties ENVIRONMENT "${T_ENV}")
  endif()
  if(T_SERIAL OR T_REAL_INPUT)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  if(T_X64)
    list(APPEND properties LABELS x64)
  endif()
  if(T_PER_CASE)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 TEST_PREFIX "${T_PREFIX}"
                         WORKING_DIRECTORY ${PROJECT_BINARY_DIR} PROPERTIES ${properties})
    return()
  endif()
  set(retry)
  if(T_REAL_INPUT)
    set(retry --retry-log ${PROJECT_BINARY_DIR}/win32-retried-cases.log)
  endif()
  add_test(NAME ${T_PREFIX}${name}
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/win32/run_cases.sh ${retry}
                   $<TARGET_FILE:${name}> ${CMAKE_CROSSCOMPILING_EMULATOR}
           WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  # A whole program's cases in one process take longer than any one case.
  list(REMOVE_ITEM properties TIMEOUT 300)
  set_tests_properties(${T_PREFIX}${name} PROPERTIES TIMEOUT 900 ${properties})
endfunction()

function(vorn_win32_program_test name)
  cmake_parse_arguments(T "X64" "" "SOURCES;LIBS;ARGS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/include)
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  add_test(NAME ${name} COMMAND ${name} ${T_ARGS} WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  if(T_X64)
    set_tests_properties(${name} PROPERTIES LABELS x64)
  endif()
endfunction()
