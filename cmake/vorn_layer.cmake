# The layering. A source includes "layer/file.h" relative to src/, from its
# own layer and the layers below it that it may use, never from one above or
# beside it. Each layer's target searches src/ only through a folder of its
# own in the build tree, holding links to exactly those layer folders, so an
# include that runs against the layering stops the build with "No such file
# or directory". Tests and benchmarks see all of src/.
set(VORN_LAYER_USES_platform)
set(VORN_LAYER_USES_scene)
set(VORN_LAYER_USES_toolbar platform)
set(VORN_LAYER_USES_dialogs scene platform)
set(VORN_LAYER_USES_viewer scene dialogs platform)
set(VORN_LAYER_USES_library viewer toolbar dialogs scene platform)

# vorn_layer_sources(VAR): a layer folder's shared sources, which every build
# compiles, and those of this build's front end (qt/ or win32/).
function(vorn_layer_sources var)
  file(GLOB shared CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB front CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${VORN_FRONT_END}/*.cpp
                                    ${CMAKE_CURRENT_SOURCE_DIR}/${VORN_FRONT_END}/*.h)
  set(${var} ${shared} ${front} PARENT_SCOPE)
endfunction()

# vorn_layer_root(LAYER): the folder LAYER's sources find src/ through.
function(vorn_layer_root var layer)
  set(${var} ${PROJECT_BINARY_DIR}/layer_roots/${layer} PARENT_SCOPE)
endfunction()

# vorn_layer_target(TARGET LAYER): TARGET compiles LAYER's sources: the
# layer's include root, the public header, and the library's definitions.
function(vorn_layer_target target layer)
  vorn_layer_root(root ${layer})
  # Made afresh at each configure, so a link taken out of the table goes.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(used ${layer} ${VORN_LAYER_USES_${layer}})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${used} ${root}/${used} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
  # A layer's headers are compiled by the layers above it and by its tests
  # under the same definitions; the shared library keeps them to itself.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    target_link_libraries(${target} PUBLIC vorn_definitions)
  else()
    target_link_libraries(${target} PRIVATE vorn_definitions)
  endif()
endfunction()
