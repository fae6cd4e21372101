#!/usr/bin/env bash
# Installs the Windows build into a scratch prefix (the DLL in bin/, the
# import library and the CMake package in lib/), builds the C++ example
# against it through find_package and the README's C host with -lVornViewer,
# and runs both under Wine beside the installed DLL, for the build's
# architecture (x86 or x64).
#   installed_consumers_test.sh SOURCE_DIR BUILD_DIR RUN_UNTIL_CLOSED_EXE ARCH
set -euo pipefail
source_dir="$1"
build_dir="$2"
run_until_closed="$3"
arch="$4"
case "$arch" in
  x86) toolchain=toolchain-mingw32.cmake; cc=i686-w64-mingw32-gcc-posix ;;
  x64) toolchain=toolchain-mingw64.cmake; cc=x86_64-w64-mingw32-gcc-posix ;;
  *) echo "unknown architecture $arch"; exit 2 ;;
esac
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
run() { bash "$source_dir/scripts/wine-run" --arch "$arch" "$@"; }

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
for f in bin/VornViewer.dll lib/libVornViewer.dll.a include/vornviewer.h \
         lib/cmake/VornViewer/VornViewerConfig.cmake lib/pkgconfig/vornviewer.pc; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done

echo "== find_package(VornViewer 1.1) with mingw"
cmake -S "$source_dir/examples/cpp_host" -B "$scratch/cpp" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/$toolchain" \
  -DVornViewer_DIR="$prefix/lib/cmake/VornViewer" \
  -DCMAKE_EXE_LINKER_FLAGS="-static-libgcc -static-libstdc++ -static" >/dev/null
cmake --build "$scratch/cpp" >/dev/null
cp "$prefix/bin/VornViewer.dll" "$scratch/cpp/"
run "$scratch/cpp/cpp_host.exe" --once | tr -d '\r' | grep -qx "VornViewer 1.1.0"

echo "== the README's C host, linked with -lVornViewer, closed by its user"
mkdir -p "$scratch/c"
"$cc" "$source_dir/examples/c_host/host.c" -I"$prefix/include" \
  -L"$prefix/lib" -lVornViewer -o "$scratch/c/host.exe"
cp "$prefix/bin/VornViewer.dll" "$scratch/c/"
run "$run_until_closed" "$(winepath -w "$scratch/c/host.exe")"
echo "both hosts ran"
