# Sourced by the other scripts.  require TOOL PACKAGE [TOOL PACKAGE...]
# checks that each tool is there (a command on the PATH, or a path) and, for
# each one that is not, names the Debian package that brings it; then stops
# the script (status 127) if any was missing.
require() {
  local missing=0
  while [ $# -ge 2 ]; do
    if ! command -v "$1" >/dev/null 2>&1; then
      echo "$(basename "$0"): $1 is missing: it comes with the Debian package $2 (bash scripts/install-deps installs it)" >&2
      missing=1
    fi
    shift 2
  done
  [ "$missing" -eq 0 ] || exit 127
}
