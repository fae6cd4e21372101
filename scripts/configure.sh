# Sourced by the scripts that configure a build of the tree, with Ninja:
#   configure BUILD_DIR BUILD_TYPE [cmake options...]
#   configure_windows ARCH BUILD_DIR BUILD_TYPE [cmake options...]
# the second cross-builds the Windows DLL for ARCH (x86 or x64) with
# mingw-w64's toolchain file for it. The compiler and linker flags
# (hardening, reproducibility) are cmake/'s: the scripts pass only options.
configure_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

configure() {
  local build="$1" type="$2"
  shift 2
  cmake -S "$configure_root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
}

configure_windows() {
  local toolchain
  case "$1" in
    x86) toolchain=toolchain-mingw32.cmake ;;
    x64) toolchain=toolchain-mingw64.cmake ;;
    *) echo "$(basename "$0"): no Windows toolchain for $1 (x86 or x64)" >&2; exit 2 ;;
  esac
  local build="$2" type="$3"
  shift 3
  configure "$build" "$type" -DCMAKE_TOOLCHAIN_FILE="$configure_root/cmake/$toolchain" "$@"
}
