#!/usr/bin/env bash
# Tests the release packages that scripts/package made, as users get them.
# Needs root (a chroot, and the Debian package registry inside it).
#  - Debian: in a fresh Debian 12 root (the pristine root that
#    ../shared/tools/fresh-debian-ci keeps, made by it when missing):
#    lintian, apt-get install of both .debs, the README's C host and the
#    CMake example built against them and run, dpkg -r leaving no file
#    (debian_root_check.sh).
#  - Windows: each zip unpacked alone into an empty folder; the README's
#    Windows host built with mingw-w64 against the archive's include/ and
#    lib/, the CMake example through the archive's CMake package, all run
#    under Wine (a prefix of the zip's architecture) with the DLL beside them.
#   tests/packaging/check.sh DIST_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
dist="$(cd "${1:?usage: check.sh DIST_DIR}" && pwd)"
version_part() { sed -n "s/^#define VORNVIEWER_VERSION_$1 \([0-9]*\)$/\1/p" "$root/include/vornviewer.h"; }
version="$(version_part MAJOR).$(version_part MINOR).$(version_part PATCH)"
[ "$(id -u)" -eq 0 ] || { echo "check.sh: needs root (a chroot)" >&2; exit 1; }
for f in "libvornviewer1_$version-1_amd64.deb" "libvornviewer-dev_$version-1_amd64.deb" \
         "vornviewer-$version-win32.zip" "vornviewer-$version-win64.zip" "vornviewer-$version.tar.gz"; do
  [ -f "$dist/$f" ] || { echo "check.sh: $dist/$f is missing (bash scripts/package first)" >&2; exit 1; }
done
scratch="$(mktemp -d /var/tmp/vornviewer-package-check.XXXXXX)"
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[$i]}" 2>/dev/null || true; done
  rm -rf --one-file-system "$scratch"
}
trap cleanup EXIT

echo "==== the source archive"
tar -tzf "$dist/vornviewer-$version.tar.gz" | grep -x "vornviewer-$version/include/vornviewer.h" >/dev/null

echo "==== the Debian packages, in a fresh Debian 12 root"
cache="${FRESH_CACHE:-/var/tmp/fresh-debian}"
if [ ! -f "$cache/root.tar" ]; then
  fresh="$root/../shared/tools/fresh-debian-ci"
  if [ -f "$fresh" ]; then
    FRESH_CACHE="$cache" bash "$fresh" "$root" -- true
  else
    # No tool beside the tree (a fresh clone, or inside such a root itself):
    # the same minimal root, from the archive and sources this machine's apt
    # uses.
    echo "check.sh: making a minimal Debian 12 root in $cache (once)"
    command -v debootstrap >/dev/null ||
      DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap >/dev/null
    mirror="$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
      awk '/^URIs:/ && $2 ~ /\/debian\/?$/ { print $2; exit }' || true)"
    [ -n "$mirror" ] || mirror="$(awk '/^deb / && $2 ~ /\/debian\/?$/ { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)"
    [ -n "$mirror" ] || { echo "check.sh: no Debian archive in this machine's apt sources" >&2; exit 1; }
    mkdir -p "$cache"
    rm -rf "$cache/build"
    debootstrap --variant=minbase bookworm "$cache/build" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
      { echo "check.sh: debootstrap failed, see $cache/debootstrap.log" >&2; exit 1; }
    if ls /etc/apt/sources.list.d/*.sources >/dev/null 2>&1; then
      rm -f "$cache/build/etc/apt/sources.list"
      cp /etc/apt/sources.list.d/*.sources "$cache/build/etc/apt/sources.list.d/"
    fi
    tar -C "$cache/build" -cf "$cache/root.tar.part" . && mv "$cache/root.tar.part" "$cache/root.tar"
    rm -rf "$cache/build"
  fi
fi
chroot_dir="$scratch/root"
mkdir -p "$chroot_dir"
tar -C "$chroot_dir" -xf "$cache/root.tar"
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf" 2>/dev/null || true
mount -t proc proc "$chroot_dir/proc" && mounted+=("$chroot_dir/proc")
mount -t sysfs sys "$chroot_dir/sys" && mounted+=("$chroot_dir/sys")
mount --bind /dev "$chroot_dir/dev" && mounted+=("$chroot_dir/dev")
mount --bind /dev/pts "$chroot_dir/dev/pts" && mounted+=("$chroot_dir/dev/pts")
mount -t tmpfs -o size=1g tmpfs "$chroot_dir/dev/shm" && mounted+=("$chroot_dir/dev/shm")
check_dir="$chroot_dir/check"
mkdir -p "$check_dir/examples" "$check_dir/scripts"
cp "$dist"/*.deb "$here/debian_root_check.sh" "$here/debian_root_hosts.sh" "$here/close_viewer.c" \
  "$here/lintian-kept.txt" "$check_dir/"
cp "$root/scripts/with-xvfb" "$root/scripts/require.sh" "$check_dir/scripts/"
cp -r "$root/examples/c_host" "$root/examples/cpp_host" "$check_dir/examples/"
chroot "$chroot_dir" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 /bin/bash /check/debian_root_check.sh /check </dev/null

for bits in 32 64; do
  case "$bits" in
    32) arch=x86; cc=i686-w64-mingw32-gcc-posix; toolchain=toolchain-mingw32.cmake ;;
    64) arch=x64; cc=x86_64-w64-mingw32-gcc-posix; toolchain=toolchain-mingw64.cmake ;;
  esac
  name="vornviewer-$version-win$bits"
  echo "==== $name.zip, unpacked alone"
  unpacked="$scratch/$name"
  mkdir -p "$unpacked"
  (cd "$unpacked" && unzip -q "$dist/$name.zip")
  pkg="$unpacked/$name"
  for f in bin/VornViewer.dll lib/libVornViewer.dll.a lib/VornViewer.def include/vornviewer.h include/vornviewer.pas \
           lib/cmake/VornViewer/VornViewerConfig.cmake README-windows.txt LICENSE; do
    [ -f "$pkg/$f" ] || { echo "$name.zip holds no $f"; exit 1; }
  done
  if "${cc%-gcc-posix}-objdump" -h "$pkg/bin/VornViewer.dll" | grep -q '\.debug_info'; then
    echo "$name.zip: VornViewer.dll is not stripped"; exit 1
  fi
  hosts="$scratch/hosts-win$bits"
  mkdir -p "$hosts/c"
  # The README's Windows host line, with the archive's folders.
  "$cc" "$root/examples/c_host/host.c" -I"$pkg/include" -L"$pkg/lib" -lVornViewer -o "$hosts/c/host.exe"
  "$cc" "$root/tests/examples/win32/run_until_closed.c" -municode -o "$hosts/run_until_closed.exe"
  cp "$pkg/bin/VornViewer.dll" "$hosts/c/"
  # The CMake example through the archive's CMake package, found both ways
  # README-windows.txt gives: CMAKE_PREFIX_PATH where find_package searches
  # it as given (natively, or a plain cross setup), VornViewer_DIR under a
  # toolchain file that keeps package searches in its own root (the
  # project's, CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY).
  static="-static-libgcc -static-libstdc++ -static"
  cmake -S "$root/examples/cpp_host" -B "$hosts/cpp-prefix" -G Ninja -DCMAKE_SYSTEM_NAME=Windows \
    -DCMAKE_CXX_COMPILER="${cc%-gcc-posix}-g++-posix" -DCMAKE_PREFIX_PATH="$pkg" \
    -DCMAKE_EXE_LINKER_FLAGS="$static" >/dev/null
  grep -qx "VornViewer_DIR:PATH=$pkg/lib/cmake/VornViewer" "$hosts/cpp-prefix/CMakeCache.txt" ||
    { echo "$name.zip: CMAKE_PREFIX_PATH found another VornViewer package"; exit 1; }
  cmake -S "$root/examples/cpp_host" -B "$hosts/cpp-dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain" \
    -DVornViewer_DIR="$pkg/lib/cmake/VornViewer" -DCMAKE_EXE_LINKER_FLAGS="$static" >/dev/null
  for cpp in cpp-prefix cpp-dir; do
    cmake --build "$hosts/$cpp" >/dev/null
    cp "$pkg/bin/VornViewer.dll" "$hosts/$cpp/"
  done
  bash "$root/scripts/with-wine" --arch "$arch" bash -c '
    set -euo pipefail
    run() { bash "$0/scripts/wine-run" --arch "$1" "${@:2}"; }
    run "$1" "$2/run_until_closed.exe" "$(winepath -w "$2/c/host.exe")"
    for cpp in cpp-prefix cpp-dir; do
      run "$1" "$2/$cpp/cpp_host.exe" --once | tr -d "\r" | grep -qx "VornViewer [0-9.]*"
    done
    echo "the C host and both CMake builds ran under Wine"' "$root" "$arch" "$hosts"
done
echo "==== every package checked"
