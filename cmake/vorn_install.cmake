# What `cmake --install` puts in place: the library (with its SONAME links on
# Linux; the DLL in bin/ and its import library in lib/ on Windows), the
# header, a CMake package exporting VornViewer::vornviewer with a version
# file, and a pkg-config file. Also the pkg-config file of the build folder,
# for hosts built against an uninstalled library.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

#
# Two components, as the Debian packages split them: runtime (the library
# and its SONAME link) and dev (everything a host is built with).
target_include_directories(vornviewer INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
install(TARGETS vornviewer EXPORT VornViewerTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
          PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
# The Pascal unit goes beside the header it declares again.
install(FILES ${PROJECT_SOURCE_DIR}/include/vornviewer.h ${PROJECT_SOURCE_DIR}/pascal/vornviewer.pas
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev)
if(WIN32)
  # The module definition the DLL was linked with: its names and ordinals,
  # for toolchains that make their own import library from it.
  get_target_property(vorn_module_definition vornviewer VORN_MODULE_DEFINITION)
  install(FILES ${vorn_module_definition} DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
endif()

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/VornViewer)
install(EXPORT VornViewerTargets NAMESPACE VornViewer:: DESTINATION ${package_dir} COMPONENT dev)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VornViewerConfig.cmake.in
  ${PROJECT_BINARY_DIR}/VornViewerConfig.cmake INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VornViewerConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VornViewerConfig.cmake
              ${PROJECT_BINARY_DIR}/VornViewerConfigVersion.cmake DESTINATION ${package_dir}
        COMPONENT dev)

if(WIN32)
  set(vorn_pc_library VornViewer)
else()
  set(vorn_pc_library vornviewer)
endif()
# Installed: relative to the file's own folder, so the package can move with
# its prefix (cmake --install --prefix).
file(RELATIVE_PATH pc_to_prefix /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
set(vorn_pc_prefix "\${pcfiledir}/${pc_to_prefix}")
set(vorn_pc_libdir "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
set(vorn_pc_includedir "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
set(vorn_pc_rpath "")
configure_file(${PROJECT_SOURCE_DIR}/cmake/vornviewer.pc.in ${PROJECT_BINARY_DIR}/pkgconfig/vornviewer.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/vornviewer.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT dev)
# Uninstalled: the build folder's library and the source's header, found
# at run time through an rpath, so a host runs from any folder.
set(vorn_pc_prefix "${PROJECT_BINARY_DIR}")
set(vorn_pc_libdir "${PROJECT_BINARY_DIR}")
set(vorn_pc_includedir "${PROJECT_SOURCE_DIR}/include")
if(NOT WIN32)
  set(vorn_pc_rpath " -Wl,-rpath,\${libdir}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/vornviewer.pc.in ${PROJECT_BINARY_DIR}/vornviewer.pc @ONLY)

# The dynamic loader finds a library newly put into /usr/local/lib (or /usr)
# only once its cache is refreshed. Refreshed here only for an install as
# root straight into such a system prefix: a staged install (DESTDIR, a
# package build) must leave the machine's cache alone, and another prefix
# is not in the loader's search path anyway.
if(NOT WIN32)
  install(CODE [[
    set(vorn_prefix "${CMAKE_INSTALL_PREFIX}")
    execute_process(COMMAND id -u OUTPUT_VARIABLE vorn_uid OUTPUT_STRIP_TRAILING_WHITESPACE)
    if("$ENV{DESTDIR}" STREQUAL "" AND vorn_uid STREQUAL "0"
       AND (vorn_prefix STREQUAL "/usr" OR vorn_prefix STREQUAL "/usr/local"))
      find_program(vorn_ldconfig ldconfig PATHS /sbin /usr/sbin)
      if(vorn_ldconfig)
        message(STATUS "Refreshing the loader's cache: ${vorn_ldconfig}")
        execute_process(COMMAND ${vorn_ldconfig})
      endif()
    endif()
  ]])
endif()
