# vorn_delay_import_library(DEF def ARCH x86|x64 TARGET name)
# Makes, at configure time, a delay-load import library from the module
# definition DEF (written in the x86 form "Function@N") and the interface
# target TARGET that links it, for the link line in place of the system's
# import library.
# A program linked with it loads the DLL the first time one of the listed
# functions is called: the import stubs call mingw-w64's __delayLoadHelper2
# (libmingwex, linked by default), which loads the DLL, binds the function
# and patches the stub's slot, so later calls go straight through.
function(vorn_delay_import_library)
  cmake_parse_arguments(D "" "DEF;ARCH;TARGET" "" ${ARGN})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${D_DEF})
  get_filename_component(name ${D_DEF} NAME_WE)
  set(folder ${PROJECT_BINARY_DIR}/delay_imports)
  set(def ${folder}/${name}.def)
  set(library ${folder}/lib${name}.a)
  file(READ ${D_DEF} text)
  set(kill_at --kill-at)
  if(NOT D_ARCH STREQUAL "x86")
    # One calling convention and no decoration on x64.
    string(REGEX REPLACE "@[0-9]+" "" text "${text}")
    set(kill_at "")
  endif()
  file(WRITE ${def} "${text}")
  string(REGEX MATCH "LIBRARY[ \t]+([^ \t\r\n]+)" dll "${text}")
  # Run in its folder: dlltool names the stubs' symbols after the output
  # path, which then holds no build folder.
  execute_process(
    COMMAND ${CMAKE_DLLTOOL} --input-def ${name}.def --dllname ${CMAKE_MATCH_1} ${kill_at}
            --output-delaylib lib${name}.a
    WORKING_DIRECTORY ${folder}
    RESULT_VARIABLE failed ERROR_VARIABLE errors)
  if(failed)
    message(FATAL_ERROR "dlltool could not make ${library} from ${D_DEF}: ${errors}")
  endif()
  # GNU ld drops the code of an import library's member when nothing calls
  # its symbol by name (the callers go through the __imp_ slot), and the
  # slot, which a delay-load library fills with that code's address, is
  # left null. Asking for each stub keeps it.
  string(REGEX MATCHALL "\n[ \t]*[A-Za-z_][A-Za-z0-9_]*(@[0-9]+)?" functions "${text}")
  set(keep "")
  foreach(function IN LISTS functions)
    string(STRIP "${function}" function)
    if(function MATCHES "^(LIBRARY|EXPORTS)$")
      continue()
    endif()
    if(D_ARCH STREQUAL "x86")
      set(function _${function})
    endif()
    list(APPEND keep "LINKER:-u,${function}")
  endforeach()
  add_library(${D_TARGET} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${D_TARGET} PROPERTIES INTERFACE_LINK_LIBRARIES ${library}
                                               INTERFACE_LINK_OPTIONS "${keep}")
endfunction()
