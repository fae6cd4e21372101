#!/usr/bin/env bash
# Runs inside the fresh Debian 12 root, on a display (debian_root_check.sh
# starts it): builds the README's C host and the CMake example against the
# installed packages alone and runs them, the C host until its user closes
# its window.
#   debian_root_hosts.sh DIR   (DIR holds examples/ and close_viewer.c)
set -euo pipefail
cd "$1"

echo "== the README's C host (examples/c_host/build.sh), closed by its user"
sh examples/c_host/build.sh
cc close_viewer.c -lX11 -o close_viewer
examples/c_host/host &
host=$!
./close_viewer
wait "$host"

echo "== the CMake example through find_package(VornViewer 1.1)"
cmake -S examples/cpp_host -B cpp_build >/dev/null
cmake --build cpp_build >/dev/null
cpp_build/cpp_host --once | grep -qx "VornViewer [0-9.]*"
