# Makes the Windows host-test helpers and the input driver once, for
# whichever test folder needs them first.
if(NOT TARGET vorn_win32_host_support)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/support/win32 ${CMAKE_BINARY_DIR}/tests/support/win32)
endif()
