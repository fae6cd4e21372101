# What both Windows toolchain files share: Debian's mingw-w64 compilers for
# VORN_MINGW_TRIPLE, in their -posix variants, which carry std::thread and
# std::mutex (winpthreads). Programs built here run under Wine through
# scripts/wine-run, which CTest uses as emulator, in a prefix of
# VORN_WINE_ARCH (x86: 32-bit, x64: 64-bit).
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${VORN_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VORN_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VORN_MINGW_TRIPLE}-windres)
set(CMAKE_OBJDUMP ${VORN_MINGW_TRIPLE}-objdump)
set(CMAKE_DLLTOOL ${VORN_MINGW_TRIPLE}-dlltool)
set(CMAKE_OBJCOPY ${VORN_MINGW_TRIPLE}-objcopy)

set(CMAKE_FIND_ROOT_PATH /usr/${VORN_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

get_filename_component(vorn_toolchain_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${vorn_toolchain_root}/scripts/wine-run --arch ${VORN_WINE_ARCH})
