# The layering as the compiler sees it: from each layer's include root, every
# header of the layers it may use is found, and an include of any header of
# a layer above or beside it fails with
# "No such file or directory".
#   cmake -DCXX=compiler -DSOURCE_DIR=... -DROOTS=<build>/layer_roots
#         -DWORK=folder -P layer_includes_test.cmake
cmake_minimum_required(VERSION 3.25)
set(layers library viewer toolbar dialogs scene platform)
set(may_use_library viewer toolbar dialogs scene platform)
set(may_use_viewer scene dialogs platform)
set(may_use_toolbar platform)
set(may_use_dialogs scene platform)
set(may_use_scene)
set(may_use_platform)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failures 0)

# Compiles text as probe.cpp with root as the only include folder; sets
# result and output.
function(compile root name text)
  file(WRITE ${WORK}/${name}.cpp "${text}")
  execute_process(COMMAND ${CXX} -std=c++17 -fsyntax-only -I${root} ${WORK}/${name}.cpp
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(result ${result} PARENT_SCOPE)
  set(output "${out}" PARENT_SCOPE)
endfunction()

foreach(layer IN LISTS layers)
  set(root ${ROOTS}/${layer})
  if(NOT IS_DIRECTORY ${root})
    message(SEND_ERROR "${layer}: no include root at ${root}")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  set(allowed ${layer} ${may_use_${layer}})
  set(probe "")
  foreach(other IN LISTS layers)
    file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/${other}/*.h)
    list(SORT headers)
    if(other IN_LIST allowed)
      foreach(header IN LISTS headers)
        string(APPEND probe "#if !__has_include(\"${header}\")\n#error \"${layer} does not see ${header}\"\n#endif\n")
      endforeach()
      continue()
    endif()
    set(first "")
    foreach(header IN LISTS headers)
      if(first STREQUAL "")
        set(first ${header})
      endif()
      string(APPEND probe "#if __has_include(\"${header}\")\n#error \"${layer} sees ${header}\"\n#endif\n")
    endforeach()
    # What a developer meets: the include itself stops the build, by name.
    if(NOT first STREQUAL "")
      compile(${root} ${layer}_includes_${other} "#include \"${first}\"\n")
      string(FIND "${output}" "${first}: No such file or directory" at)
      if(result EQUAL 0 OR at EQUAL -1)
        message(SEND_ERROR "${layer} including ${first}: not refused as not found:\n${output}")
        math(EXPR failures "${failures} + 1")
      endif()
    endif()
  endforeach()
  compile(${root} ${layer}_probe "${probe}")
  if(NOT result EQUAL 0)
    message(SEND_ERROR "${layer}'s include root:\n${output}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} layering checks failed")
endif()
