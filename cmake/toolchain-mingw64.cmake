# Cross-builds the 64-bit Windows DLL (PE32+, x86-64) with Debian's
# mingw-w64; its programs run in a 64-bit Wine prefix (WINEARCH=win64).
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VORN_MINGW_TRIPLE x86_64-w64-mingw32)
set(VORN_WINE_ARCH x64)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw.cmake)
