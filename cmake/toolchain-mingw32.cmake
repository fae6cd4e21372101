# Cross-builds the 32-bit Windows DLL (PE32, i386) with Debian's mingw-w64.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VORN_MINGW_TRIPLE i686-w64-mingw32)
set(VORN_WINE_ARCH x86)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw.cmake)
