# cmake -DINPUT=VornViewer.def -DOUTPUT=import.def -P import_definition.cmake
# Writes the module definition dlltool makes the import library from: each
# "Name = Name@N @ordinal" becomes "Name@N @ordinal", so a host's decorated
# stdcall reference binds to the plain export by name.
#
# An export under a second name ("DeleteObject = VornDeleteObject@4") is left
# out: DeleteObject@4 is also GDI's symbol, and a host that links us before
# gdi32 would have its GDI calls land in the viewer. Hosts of the import
# library reach it as VornDeleteObject (the header maps a plain DeleteObject
# there); LoadLibrary hosts still find DeleteObject by name and ordinal.
file(STRINGS ${INPUT} lines)
set(result "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]*([A-Za-z_][A-Za-z0-9_]*)[ \t]*=[ \t]*([A-Za-z_][A-Za-z0-9_]*)(@[0-9]+)[ \t]+(@[0-9]+)[ \t]*$")
    if(CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
      string(APPEND result "  ${CMAKE_MATCH_1}${CMAKE_MATCH_3} ${CMAKE_MATCH_4}\n")
    endif()
  elseif(line MATCHES "^[ \t]*(LIBRARY|EXPORTS)")
    string(APPEND result "${line}\n")
  elseif(NOT line MATCHES "^[ \t]*(;.*)?$")
    message(FATAL_ERROR "${INPUT}: cannot read the line \"${line}\"")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${result}")
