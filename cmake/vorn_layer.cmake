# vorn_layer_sources(VAR): a layer folder's shared sources, which every build
# compiles, and those of this build's front end (qt/ or win32/).
#
# TEMPORARY: shared files that still use Qt types are left out of the Windows
# build until they are toolkit-free; remove each entry as its file is.
set(VORN_WIN32_PENDING_SHARED
  src/platform/bmp_encoder.cpp src/platform/number_text.cpp src/viewer/info_text.cpp
  src/dialogs/value_scales.cpp)

function(vorn_layer_sources var)
  file(GLOB shared CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB front CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${VORN_FRONT_END}/*.cpp
                                    ${CMAKE_CURRENT_SOURCE_DIR}/${VORN_FRONT_END}/*.h)
  if(WIN32)
    foreach(pending IN LISTS VORN_WIN32_PENDING_SHARED)
      list(REMOVE_ITEM shared ${PROJECT_SOURCE_DIR}/${pending})
    endforeach()
  endif()
  set(${var} ${shared} ${front} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp PARENT_SCOPE)
endfunction()
