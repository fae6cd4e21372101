# vorn_module_definitions(INPUT def ARCH x86|x64 EXPORTS var IMPORTS var)
# From the one export table (src/library/VornViewer.def, written in the
# x86 form "Name = Function@N @ordinal") writes the module definitions the
# build needs into the binary folder and sets EXPORTS to the one the DLL is
# linked with, IMPORTS to the one dlltool makes the import library from.
#
# x86: the DLL links the table as it is; the import library lists each
# "Function@N @ordinal", so a host's decorated stdcall reference binds to
# the plain export by name.
# x64: there is one calling convention and nothing is decorated, so both
# drop the @N: "Name @ordinal" (or "Name = Function @ordinal") for the DLL,
# "Name @ordinal" for the import library.
#
# An export under a second name ("DeleteObject = VornDeleteObject@4") stays
# out of either import library: DeleteObject is also GDI's symbol, and a
# host that links us before gdi32 would have its GDI calls land in the
# viewer. Hosts of the import library reach it as VornDeleteObject (the
# header maps a plain DeleteObject there); LoadLibrary hosts still find
# DeleteObject by name and ordinal.
function(vorn_module_definitions)
  cmake_parse_arguments(D "" "INPUT;ARCH;EXPORTS;IMPORTS" "" ${ARGN})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${D_INPUT})
  file(STRINGS ${D_INPUT} lines)
  set(exports "")
  set(imports "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*([A-Za-z_][A-Za-z0-9_]*)[ \t]*=[ \t]*([A-Za-z_][A-Za-z0-9_]*)(@[0-9]+)[ \t]+(@[0-9]+)[ \t]*$")
      set(name ${CMAKE_MATCH_1})
      set(function ${CMAKE_MATCH_2})
      set(bytes ${CMAKE_MATCH_3})
      set(ordinal ${CMAKE_MATCH_4})
      if(D_ARCH STREQUAL "x86")
        set(symbol ${function}${bytes})
      else()
        set(symbol ${function})
      endif()
      if(name STREQUAL symbol)
        string(APPEND exports "  ${name} ${ordinal}\n")
      else()
        string(APPEND exports "  ${name} = ${symbol} ${ordinal}\n")
      endif()
      if(name STREQUAL function)
        string(APPEND imports "  ${symbol} ${ordinal}\n")
      endif()
    elseif(line MATCHES "^[ \t]*(LIBRARY|EXPORTS)")
      string(APPEND exports "${line}\n")
      string(APPEND imports "${line}\n")
    elseif(NOT line MATCHES "^[ \t]*(;.*)?$")
      message(FATAL_ERROR "${D_INPUT}: cannot read the line \"${line}\"")
    endif()
  endforeach()
  if(D_ARCH STREQUAL "x86")
    # The DLL links the written table itself: its comments stay with it.
    set(${D_EXPORTS} ${D_INPUT} PARENT_SCOPE)
  else()
    set(export_def ${CMAKE_CURRENT_BINARY_DIR}/VornViewer.def)
    vorn_write_if_changed(${export_def} "${exports}")
    set(${D_EXPORTS} ${export_def} PARENT_SCOPE)
  endif()
  set(import_def ${CMAKE_CURRENT_BINARY_DIR}/VornViewer-import.def)
  vorn_write_if_changed(${import_def} "${imports}")
  set(${D_IMPORTS} ${import_def} PARENT_SCOPE)
endfunction()

# Rewrites a file only when its text changes, so a new configure run
# relinks nothing.
function(vorn_write_if_changed path text)
  file(WRITE ${path}.new "${text}")
  configure_file(${path}.new ${path} COPYONLY)
  file(REMOVE ${path}.new)
endfunction()
