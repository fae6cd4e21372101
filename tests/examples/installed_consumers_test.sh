#!/usr/bin/env bash
# Installs the library into a scratch prefix and builds hosts against the
# install as a user would: the C++ example through find_package, the same
# host through pkg-config, the Python example through the package sources.
# Each runs one frame on the test display.
# The README's C host is built by its example's build script and closed as
# its user would close it; the report generator writes its picture
# headless.
#   installed_consumers_test.sh SOURCE_DIR BUILD_DIR CLOSE_WINDOW
set -euo pipefail
source_dir="$1"
build_dir="$2"
close_window="$3"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
libdir="$(dirname "$(find "$prefix" -name 'libvornviewer.so.1' | head -n 1)")"
for f in "$prefix/include/vornviewer.h" "$prefix/include/vornviewer.pas" "$libdir/libvornviewer.so" "$libdir/pkgconfig/vornviewer.pc" \
         "$libdir/cmake/VornViewer/VornViewerConfig.cmake" \
         "$libdir/cmake/VornViewer/VornViewerConfigVersion.cmake"; do
  [ -e "$f" ] || { echo "not installed: $f"; exit 1; }
done

echo "== find_package(VornViewer 1.1)"
cmake -S "$source_dir/examples/cpp_host" -B "$scratch/cpp" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$scratch/cpp" >/dev/null
"$scratch/cpp/cpp_host" --once | grep -qx "VornViewer 1.1.0"

echo "== a version the package does not offer is refused"
mkdir -p "$scratch/v2"
printf 'cmake_minimum_required(VERSION 3.22)\nproject(v2 LANGUAGES C)\nfind_package(VornViewer 2.0 REQUIRED)\n' \
  >"$scratch/v2/CMakeLists.txt"
if cmake -S "$scratch/v2" -B "$scratch/v2/build" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null 2>&1; then
  echo "find_package(VornViewer 2.0) accepted 1.1"; exit 1
fi

echo "== add_subdirectory: no tests, outputs in the subproject's own build folder"
mkdir -p "$scratch/parent"
cat >"$scratch/parent/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.22)
project(parent LANGUAGES C CXX)
add_subdirectory("$source_dir" vornviewer)
add_executable(parent_host "$source_dir/examples/cpp_host/main.cpp")
target_link_libraries(parent_host PRIVATE VornViewer::vornviewer)
CMAKE
cmake -S "$scratch/parent" -B "$scratch/parent/build" -G Ninja >/dev/null
if cmake --build "$scratch/parent/build" --target help | grep -qE '_test|_bench|vornview\b'; then
  echo "a subproject build offers tests, benchmarks or the demo"; exit 1
fi
grep -q 'vornviewer/libvornviewer.so' "$scratch/parent/build/build.ninja" ||
  { echo "the library is not built in the subproject's folder"; exit 1; }

echo "== pkg-config vornviewer"
export PKG_CONFIG_PATH="$libdir/pkgconfig"
[ "$(pkg-config --modversion vornviewer)" = "1.1.0" ]
c++ "$source_dir/examples/cpp_host/main.cpp" $(pkg-config --cflags --libs vornviewer) -o "$scratch/pc_host"
LD_LIBRARY_PATH="$libdir" "$scratch/pc_host" --once >/dev/null

echo "== the README's C host, built by examples/c_host/build.sh"
cp -r "$source_dir/examples/c_host" "$scratch/c_host"
sh "$scratch/c_host/build.sh"
LD_LIBRARY_PATH="$libdir" "$scratch/c_host/host" &
host=$!
"$close_window" "$host"
wait "$host"

echo "== the README's install into a prefix of one's own, its lines as written"
marker='<!-- the installed-consumers test runs this block as written -->'
block="$(awk -v m="$marker" '$0 == m { found = 1; next }
  found && /^```sh$/ { on = 1; next }
  on && /^```$/ { exit }
  on { print }' "$source_dir/README.md")"
[ -n "$block" ] || { echo "README.md has no block after: $marker"; exit 1; }
[ "$(printf '%s\n' "$block" | tail -n 1)" = "./host" ] || { echo "the README's block does not end with ./host"; exit 1; }
mkdir -p "$scratch/readme/home"
ln -s "$build_dir" "$scratch/readme/build"
cp "$source_dir/examples/c_host/host.c" "$scratch/readme/host.c"
# Every line but ./host, which runs until its user closes it; the host must
# find the library by what the lines built into it, not by LD_LIBRARY_PATH.
(cd "$scratch/readme" && env -u PKG_CONFIG_PATH -u LD_LIBRARY_PATH HOME="$scratch/readme/home" \
  bash -euo pipefail -c "$(printf '%s\n' "$block" | sed '$d')") >/dev/null
(cd "$scratch/readme" && exec env -u LD_LIBRARY_PATH ./host) &
host=$!
"$close_window" "$host"
wait "$host"

echo "== the report generator"
cc "$source_dir/examples/report_picture/report.c" $(pkg-config --cflags --libs vornviewer) -o "$scratch/report"
# As on a server: no display at all, headless on request.
env -u DISPLAY -u WAYLAND_DISPLAY VORNVIEWER_HEADLESS=1 LD_LIBRARY_PATH="$libdir" \
  "$scratch/report" "$scratch/chart.png" >/dev/null
[ "$(head -c 8 "$scratch/chart.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ]

echo "== the Python example"
PYTHONPATH="$source_dir/python" VORNVIEWER_LIBRARY="$libdir/libvornviewer.so.1" \
  python3 "$source_dir/examples/python_host/host.py" --once
echo "all consumers ran"
