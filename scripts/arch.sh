# Sourced by the scripts that take --arch x86|x64 (the Windows DLL's
# architecture). windows_arch VALUE USAGE sets arch to VALUE and wine_arch
# to the WINEARCH of a Wine prefix that runs its programs (win32 for x86,
# win64 for x64); for any other VALUE it prints USAGE and stops the script
# (status 2).
windows_arch() {
  case "$1" in
    x86) arch=x86; wine_arch=win32 ;;
    x64) arch=x64; wine_arch=win64 ;;
    *) echo "$2" >&2; exit 2 ;;
  esac
}
