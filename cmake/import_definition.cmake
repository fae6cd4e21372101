# cmake -DINPUT=VornViewer.def -DOUTPUT=import.def -P import_definition.cmake
# Writes the module definition dlltool makes the import library from: each
# "Name = Internal@N @ordinal" becomes "Name@N @ordinal", so a host's
# decorated stdcall reference binds to the plain export by name.
file(STRINGS ${INPUT} lines)
set(result "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]*([A-Za-z_][A-Za-z0-9_]*)[ \t]*=[ \t]*[A-Za-z_][A-Za-z0-9_]*(@[0-9]+)[ \t]+(@[0-9]+)")
    string(APPEND result "  ${CMAKE_MATCH_1}${CMAKE_MATCH_2} ${CMAKE_MATCH_3}\n")
  elseif(line MATCHES "^[ \t]*(LIBRARY|EXPORTS)")
    string(APPEND result "${line}\n")
  elseif(line MATCHES "^[ \t]*(;.*)?$")
  else()
    message(FATAL_ERROR "${INPUT}: cannot read the line \"${line}\"")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${result}")
