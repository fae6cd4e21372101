# Tests of the Windows build, run by CTest under Wine through the toolchain's
# emulator (scripts/wine-run, inside scripts/with-wine).
#
# vorn_win32_test(NAME SOURCES files... LIBS targets... [ENV VAR=value...] [SERIAL]
#                 [PREFIX text] [X64])
#   One GoogleTest program; its cases are listed when the tests run, never at
#   build time (listing needs Wine), each case one CTest entry, its name
#   preceded by PREFIX when given (so ctest -R can pick a layer's cases).
#   SERIAL: each case runs alone, for tests that send real input, since every
#   Wine process on the display shares one foreground window, keyboard and
#   pointer.
#   X64: also one of the x64 build's cases (label x64: ctest -L x64), which
#   run what depends on the pointer size and the ABI; the cases driven by
#   real input run on x86 alone, within CI's time.
# vorn_win32_program_test(NAME SOURCES files... LIBS targets... [ARGS ...] [X64])
#   A plain program whose exit code is the result (C hosts and the like).
include(GoogleTest)

function(vorn_win32_test name)
  cmake_parse_arguments(T "SERIAL;X64" "PREFIX" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src
                                             ${PROJECT_SOURCE_DIR}/include)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
  # Beside VornViewer.dll, where Windows looks for a program's DLLs first.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  set(properties TIMEOUT 300)
  if(T_ENV)
    list(APPEND properties ENVIRONMENT "${T_ENV}")
  endif()
  if(T_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  if(T_X64)
    list(APPEND properties LABELS x64)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 TEST_PREFIX "${T_PREFIX}"
                       WORKING_DIRECTORY ${PROJECT_BINARY_DIR} PROPERTIES ${properties})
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
