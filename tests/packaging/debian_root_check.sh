#!/usr/bin/env bash
# Runs inside a fresh Debian 12 root (tests/packaging/check.sh puts it
# there): lints the two packages, installs them with apt as a user would,
# builds the README's C host and the CMake example against the installed
# files alone, runs both on an Xvfb, and removes the packages again, which
# must leave none of their files behind.
#   debian_root_check.sh DIR   (DIR holds the .debs and examples/)
set -euo pipefail
dir="$1"
cd "$dir"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q >/dev/null

echo "== lintian"
apt-get install -y -q lintian >/dev/null
lintian --fail-on error --display-info ./libvornviewer1_*.deb ./libvornviewer-dev_*.deb

echo "== apt-get install ./libvornviewer1_*.deb ./libvornviewer-dev_*.deb"
apt-get install -y -q ./libvornviewer1_*.deb ./libvornviewer-dev_*.deb >/dev/null
dpkg -L libvornviewer1 libvornviewer-dev | sort -u >installed.list
# The tools a host author has; none of them brings the library's own
# run-time dependencies, which the packages must have pulled in.
apt-get install -y -q --no-install-recommends gcc g++ cmake make pkg-config xvfb xauth \
  libx11-dev >/dev/null

Xvfb :7 -screen 0 1280x1024x24 -nolisten tcp >xvfb.log 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=:7
for _ in $(seq 100); do [ -e /tmp/.X11-unix/X7 ] && break; sleep 0.1; done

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

echo "== dpkg -r libvornviewer-dev libvornviewer1"
dpkg -r libvornviewer-dev libvornviewer1 >/dev/null
left=0
while read -r path; do
  [ -e "$path" ] || [ -L "$path" ] || continue
  # A folder another package still owns (/usr/include, ...) stays.
  if [ -d "$path" ] && [ ! -L "$path" ] && dpkg -S "$path" >/dev/null 2>&1; then
    continue
  fi
  echo "left behind: $path"
  left=1
done <installed.list
[ "$left" -eq 0 ]
echo "the Debian packages install, serve both hosts and remove cleanly"
