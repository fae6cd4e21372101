# The viewer's commands on Win32 under Wine: real windows, real input from a
# second thread (tests/support/win32/input_driver), pixels read from the screen.
add_library(vorn_win32_viewer_host STATIC
  ${CMAKE_CURRENT_LIST_DIR}/viewer_host_fixture.cpp ${CMAKE_CURRENT_LIST_DIR}/viewer_host_fixture.h)
target_include_directories(vorn_win32_viewer_host PUBLIC ${PROJECT_SOURCE_DIR}/tests
  ${PROJECT_SOURCE_DIR}/include)
target_link_libraries(vorn_win32_viewer_host PUBLIC vorn_win32_library_waits vornviewer vorn_win32_input_driver GTest::gtest)

vorn_win32_test(viewer_menu_win32_test SOURCES viewer_menu_win32_test.cpp
  LIBS vorn_win32_viewer_host GTest::gtest_main REAL_INPUT)
vorn_win32_test(text_boxes_win32_test SOURCES text_boxes_win32_test.cpp
  LIBS vorn_win32_viewer_host opengl32 GTest::gtest_main REAL_INPUT)
vorn_win32_test(viewer_save_win32_test SOURCES viewer_save_win32_test.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/png_encoder.cpp
  LIBS vorn_win32_viewer_host ZLIB::ZLIB GTest::gtest_main REAL_INPUT X64)
target_include_directories(viewer_save_win32_test PRIVATE ${PROJECT_SOURCE_DIR}/src)
# Copy, read back by a second program.
add_executable(clipboard_dib_reader clipboard_dib_reader.cpp)
target_link_options(clipboard_dib_reader PRIVATE -municode)
set_target_properties(clipboard_dib_reader PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
vorn_win32_test(viewer_copy_win32_test SOURCES viewer_copy_win32_test.cpp
  LIBS vorn_win32_viewer_host GTest::gtest_main REAL_INPUT X64)
add_dependencies(viewer_copy_win32_test clipboard_dib_reader)
# Copy, Save and Print while the host records an object.
vorn_win32_test(viewer_recording_win32_test SOURCES viewer_recording_win32_test.cpp
  LIBS vorn_win32_viewer_host opengl32 GTest::gtest_main REAL_INPUT)
# Print with no printer: CUPS_SERVER names a server that is not there, so
# Wine finds no printer whatever the machine has. Never beside the queue test.
vorn_win32_test(viewer_print_win32_test SOURCES viewer_print_win32_test.cpp
  LIBS vorn_win32_viewer_host winspool GTest::gtest_main REAL_INPUT
  ENV "CUPS_SERVER=${CMAKE_CURRENT_BINARY_DIR}/no-print-queue/cups.sock" X64)

# Print to the CUPS PDF queue, in a Wine prefix of its own made while the
# queue runs; the script checks the PDF. Needs root, as scripts/print-queue.
add_executable(viewer_print_queue_win32_test viewer_print_queue_win32_test.cpp)
target_link_libraries(viewer_print_queue_win32_test PRIVATE vorn_win32_viewer_host comdlg32
  GTest::gtest_main)
set_target_properties(viewer_print_queue_win32_test PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_test(NAME viewer_print_queue_win32_test
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/print_queue_win32.sh ${PROJECT_SOURCE_DIR}
          $<TARGET_FILE:viewer_print_queue_win32_test> ${CMAKE_CURRENT_BINARY_DIR}/print-queue-run)
set_tests_properties(viewer_print_queue_win32_test PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
# A host that unmasked floating-point exceptions, its own loop dispatching.
vorn_win32_test(unmasked_host_input_win32_test SOURCES unmasked_host_input_win32_test.cpp
  LIBS vorn_win32_viewer_host GTest::gtest_main REAL_INPUT)
