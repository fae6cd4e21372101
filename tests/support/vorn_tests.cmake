# vorn_test(NAME SOURCES files... LIBS targets... [ENV VAR=value...])
# One executable, one CTest entry. Tests link GoogleTest; GUI tests also use
# Qt Test for input.
function(vorn_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src
                                             ${PROJECT_SOURCE_DIR}/include)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  if(T_ENV)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${T_ENV}")
  endif()
endfunction()

# For hosts not built with the sanitizers (an interpreter, a program built
# against the installed library): their runtimes must be loaded first for a
# sanitized library to run inside them.
if(VORN_SANITIZE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                  OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libubsan.so
                  OUTPUT_VARIABLE ubsan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(VORN_SANITIZER_PRELOAD "${asan_runtime}:${ubsan_runtime}")
endif()

# Python hosts: the interpreter CMake finds, and Debian's own (elsewhere the
# same one), whose packages (python3-numpy, python3-pyqt6) the tests of
# hosts written with them need.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(VORN_SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT VORN_SYSTEM_PYTHON3)
  set(VORN_SYSTEM_PYTHON3 ${Python3_EXECUTABLE})
endif()
