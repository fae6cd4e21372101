# vorn_export_table(TABLE table [ARCH x86|x64] MAP var DEF var IMPORTS var HEADER_DIR var)
# Reads the one list of the library's exports (src/library/exports.txt:
# name, ordinal, x86 argument bytes, serving function, symbol version,
# release) and writes what the build needs from it into the binary folder:
#
# MAP (Linux): the version script, one node per symbol version in the
# order of the rows, each newer node inheriting the one before; everything
# else stays local.
# DEF (Windows): the module definition the DLL is linked with. x86: each
# row as "Name = Function@N @ordinal", the number after @ being the bytes
# the stdcall function removes. x64: there is one calling convention and
# nothing is decorated, so "Name @ordinal" (or "Name = Function @ordinal").
# IMPORTS (Windows): the definition dlltool makes the import library from:
# each "Function@N @ordinal" on x86, so a host's decorated stdcall
# reference binds to the plain export by name, "Name @ordinal" on x64.
# An export under a second name ("DeleteObject = VornDeleteObject@4")
# stays out of it: DeleteObject is also GDI's symbol, and a host that links
# us before gdi32 would have its GDI calls land in the viewer. Hosts of the
# import library reach it as VornDeleteObject (the header maps a plain
# DeleteObject there); LoadLibrary hosts still find DeleteObject by name
# and ordinal.
# HEADER_DIR: the folder of vorn_exports.h, whose VORN_EXPORTS(X) applies X
# to every export's name, for hosts that bind the exports by name.
function(vorn_export_table)
  cmake_parse_arguments(T "" "TABLE;ARCH;MAP;DEF;IMPORTS;HEADER_DIR" "" ${ARGN})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${T_TABLE})
  file(STRINGS ${T_TABLE} lines)
  set(versions "")
  set(names "")
  set(imports "LIBRARY VornViewer.dll\nEXPORTS\n")
  # The installed copy tells a host's author how to read it.
  if(T_ARCH STREQUAL "x86")
    string(CONCAT def "; VornViewer.dll's exports, each by its plain name at its fixed ordinal\n"
                      "; and mapped to its stdcall function, the number after @ being the\n"
                      "; argument bytes the function removes. Inside the DLL DeleteObject is\n"
                      "; GDI's, so VornDeleteObject serves both names.\n")
  else()
    string(CONCAT def "; VornViewer.dll's exports, each by its plain name at its fixed ordinal.\n"
                      "; Inside the DLL DeleteObject is GDI's, so VornDeleteObject serves both\n"
                      "; names.\n")
  endif()
  string(APPEND def "${imports}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(#.*)?$")
      continue()
    endif()
    string(REGEX MATCHALL "[^ \t]+" fields "${line}")
    list(LENGTH fields count)
    if(NOT count EQUAL 6 OR NOT line MATCHES
       "^[A-Za-z_][A-Za-z0-9_]*[ \t]+[0-9]+[ \t]+[0-9]+[ \t]+([A-Za-z_][A-Za-z0-9_]*|-)[ \t]+[A-Z0-9_.]+[ \t]+[0-9.]+[ \t]*$")
      message(FATAL_ERROR "${T_TABLE}: cannot read the row \"${line}\"")
    endif()
    list(GET fields 0 name)
    list(GET fields 1 ordinal)
    list(GET fields 2 bytes)
    list(GET fields 3 function)
    list(GET fields 4 version)
    if(function STREQUAL "-")
      set(function ${name})
    endif()
    list(APPEND names ${name})
    string(MAKE_C_IDENTIFIER "${version}" node)
    if(NOT version IN_LIST versions)
      list(APPEND versions ${version})
      set(node_${node} "")
    endif()
    string(APPEND node_${node} "    ${name};\n")

    if(T_ARCH STREQUAL "x86")
      set(symbol ${function}@${bytes})
      string(APPEND def "  ${name} = ${symbol} @${ordinal}\n")
    else()
      set(symbol ${function})
      if(name STREQUAL symbol)
        string(APPEND def "  ${name} @${ordinal}\n")
      else()
        string(APPEND def "  ${name} = ${symbol} @${ordinal}\n")
      endif()
    endif()
    if(name STREQUAL function)
      string(APPEND imports "  ${symbol} @${ordinal}\n")
    endif()
  endforeach()

  set(map "/* Made by the build from src/library/exports.txt: exactly the C interface\n   of vornviewer.h; everything else stays local. */\n")
  set(previous "")
  foreach(version IN LISTS versions)
    string(MAKE_C_IDENTIFIER "${version}" node)
    string(APPEND map "${version} {\n  global:\n${node_${node}}")
    if(previous STREQUAL "")
      string(APPEND map "  local:\n    *;\n};\n")
    else()
      string(APPEND map "} ${previous};\n")
    endif()
    set(previous ${version})
  endforeach()

  list(JOIN names ") X(" list)
  set(header "// Made by the build from src/library/exports.txt: every export's name.\n#pragma once\n\n#define VORN_EXPORTS(X) X(${list})\n")

  set(folder ${CMAKE_CURRENT_BINARY_DIR}/exports)
  vorn_write_if_changed(${folder}/vorn_exports.h "${header}")
  set(${T_HEADER_DIR} ${folder} PARENT_SCOPE)
  if(T_MAP)
    vorn_write_if_changed(${folder}/exports.map "${map}")
    set(${T_MAP} ${folder}/exports.map PARENT_SCOPE)
  endif()
  if(T_DEF)
    vorn_write_if_changed(${folder}/VornViewer.def "${def}")
    set(${T_DEF} ${folder}/VornViewer.def PARENT_SCOPE)
  endif()
  if(T_IMPORTS)
    vorn_write_if_changed(${folder}/VornViewer-import.def "${imports}")
    set(${T_IMPORTS} ${folder}/VornViewer-import.def PARENT_SCOPE)
  endif()
endfunction()

# Rewrites a file only when its text changes, so a new configure run
# relinks nothing.
function(vorn_write_if_changed path text)
  file(WRITE ${path}.new "${text}")
  configure_file(${path}.new ${path} COPYONLY)
  file(REMOVE ${path}.new)
endfunction()
