# vorn_layer_sources(VAR): a layer folder's shared sources, which every build
# compiles, and those of this build's front end (qt/ or win32/).
function(vorn_layer_sources var)
  file(GLOB shared CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB front CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${VORN_FRONT_END}/*.cpp
                                    ${CMAKE_CURRENT_SOURCE_DIR}/${VORN_FRONT_END}/*.h)
  set(${var} ${shared} ${front} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp PARENT_SCOPE)
endfunction()
