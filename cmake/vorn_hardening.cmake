# The hardening every build of the library gets, not only the Debian
# package's, and the path treatment that makes its files the same whatever
# folder they were built in.
#
# Linux: stack protector (strong), _FORTIFY_SOURCE=2 where the code is
# optimised (glibc's checked calls need the optimiser to know the sizes;
# the sanitizers bring their own checks and replace the same functions),
# and full RELRO: relocations done at load (BIND_NOW), then read-only.
#
# Windows: the stack protector too, its guard and __stack_chk_fail from
# libssp linked statically like the rest of the run time, so the DLL still
# imports only system DLLs (ADVAPI32 among them now: libssp draws the guard
# from CryptGenRandom). The x86 DLL is marked NO_SEH: it registers no
# structured exception handler (C++ exceptions unwind by DWARF tables on
# i686 mingw-w64, and nothing in it writes the handler chain at fs:[0]),
# and GNU ld cannot write a SafeSEH table; the mark tells the loader that
# any handler claimed to lie in it is forged. x64 has table-based handlers
# only and no such flag. _FORTIFY_SOURCE is glibc's here: mingw-w64's own
# form of it is left off.
add_compile_options(-fstack-protector-strong)
add_link_options(-fstack-protector-strong)
if(NOT WIN32)
  if(NOT VORN_SANITIZE)
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  endif()
  add_link_options(LINKER:-z,relro,-z,now)
endif()

# The folders of the build leave no trace in what it makes: the source and
# build folders are named "." and "build" in debug information, __FILE__ and
# assertion texts, so the Linux library's build-id (which covers its debug
# information) and the DLLs' debug files do not depend on where the tree was
# checked out. A build folder inside the tree needs no map of its own.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
file(RELATIVE_PATH vorn_binary_from_source ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
if(vorn_binary_from_source MATCHES "^\\.\\./")
  add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()
if(WIN32)
  # No link time stamp in the PE headers and the export table: the same
  # sources give the same DLL.
  add_link_options(LINKER:--no-insert-timestamp)
endif()
