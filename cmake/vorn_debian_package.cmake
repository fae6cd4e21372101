# The Debian packages, made by CPack's DEB generator from the install's two
# components (bash scripts/package):
#   libvornviewer1     the shared library, its SONAME link, copyright
#   libvornviewer-dev  the header, the .so link, the CMake package, the .pc
# laid out as Debian's own tools lay a library out: under /usr with the
# multiarch library folder, stripped, with the dependencies dpkg-shlibdeps
# finds, a symbols and a shlibs file and the ldconfig trigger, and each
# package's copyright and changelog.Debian.gz in /usr/share/doc.
# scripts/package then finishes each .deb as debhelper would (what CPack
# cannot write: Multi-Arch, a true Installed-Size, no ldconfig calls of its
# own, Debian's strip).
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  message(FATAL_ERROR "the Debian packages install under /usr: configure with -DCMAKE_INSTALL_PREFIX=/usr")
endif()

set(vorn_debian_revision 1)
set(vorn_debian_version ${PROJECT_VERSION}-${vorn_debian_revision})
foreach(component runtime dev)
  if(component STREQUAL "runtime")
    set(package libvornviewer1)
  else()
    set(package libvornviewer-dev)
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
  set(changelog ${PROJECT_BINARY_DIR}/debian/${package}/changelog.Debian.gz)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/debian/${package})
  # gzip -9n: no name or time stamp inside, as Debian policy asks.
  execute_process(COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/debian/changelog
                  OUTPUT_FILE ${changelog} COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}
          COMPONENT ${component})
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/packaging/debian/changelog)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vornviewer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The VornViewer developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL runtime dev)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${vorn_debian_revision})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The VornViewer developers <maintainers@users.noreply.c-seed-b71f6198.example>")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libvornviewer1)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland platform: without it the library runs on X11 (XWayland in a
# Wayland session) and refuses only a session without any X display, so
# it is recommended, not required of X11 desktops and servers.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_RECOMMENDS "qt6-wayland")
# The shlibs file and the ldconfig trigger as debhelper writes them (CPack's
# own postinst and postrm call ldconfig as well, for any library under
# /usr/lib: scripts/package takes them out, so the trigger alone refreshes
# the loader's cache, once).
set(control_extra ${PROJECT_BINARY_DIR}/debian/libvornviewer1-control)
file(MAKE_DIRECTORY ${control_extra})
file(WRITE ${control_extra}/shlibs "libvornviewer 1 libvornviewer1 (>= ${PROJECT_VERSION})\n")
file(WRITE ${control_extra}/triggers "activate-noawait ldconfig\n")
# The symbols file: every export with its symbol version and the release
# that brought it, from the one table of the exports; each version node is
# a symbol of the library too, from the first release of its rows.
set(export_table ${PROJECT_SOURCE_DIR}/src/library/exports.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${export_table})
file(STRINGS ${export_table} export_rows REGEX "^[A-Za-z_]")
set(symbol_lines "")
set(nodes "")
foreach(row IN LISTS export_rows)
  string(REGEX MATCHALL "[^ \t]+" fields "${row}")
  list(GET fields 0 name)
  list(GET fields 4 node)
  list(GET fields 5 since)
  list(APPEND symbol_lines " ${name}@${node} ${since}")
  if(NOT node IN_LIST nodes)
    list(APPEND nodes ${node})
    list(APPEND symbol_lines " ${node}@${node} ${since}")
  endif()
endforeach()
list(SORT symbol_lines)
list(JOIN symbol_lines "\n" symbol_lines)
file(WRITE ${control_extra}/symbols
     "libvornviewer.so.1 libvornviewer1 #MINVER#\n* Build-Depends-Package: libvornviewer-dev\n${symbol_lines}\n")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${control_extra}/shlibs ${control_extra}/symbols
                                               ${control_extra}/triggers)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
    "3D viewer window on OpenGL 1.1 and GLU for any host program
VornViewer gives a host program (C, C++, Python, ...) a viewer window
through a small C interface: the host sets the camera and background,
records numbered objects with meshes, faces, lines and GLU quadrics, and
asks for repaints; the user gets a menu with light, camera and background
editors, copy, save and print. Built on Qt 6 Widgets and Mesa.
.
This package holds the shared library.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libvornviewer-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libvornviewer1 (= ${vorn_debian_version})")
set(CPACK_COMPONENT_DEV_DESCRIPTION
    "3D viewer window on OpenGL 1.1 and GLU (development files)
VornViewer gives a host program (C, C++, Python, ...) a viewer window
through a small C interface.
.
This package holds what a host is built with: the header vornviewer.h,
the libvornviewer.so link, the CMake package (find_package(VornViewer))
and the pkg-config file vornviewer.pc.")

include(CPack)
