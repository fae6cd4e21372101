#!/bin/sh
# Headless, with a runtime folder of its own: the library's windows make Qt
# print nothing on stderr.
#   headless_quiet_test.sh HEADLESS_QUIET_HOST
set -eu
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
chmod 700 "$scratch"
env -u DISPLAY -u WAYLAND_DISPLAY VORNVIEWER_HEADLESS=1 XDG_RUNTIME_DIR="$scratch" \
  "$1" "$scratch/picture.png" 2>"$scratch/stderr"
if [ -s "$scratch/stderr" ]; then
  echo "stderr was not empty:"; cat "$scratch/stderr"; exit 1
fi
echo "headless_quiet_test: nothing on stderr"
