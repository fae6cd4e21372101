#!/usr/bin/env bash
# scripts/with-xvfb makes a temporary folder for the display's runtime and
# caches: it must go also when Xvfb does not start. An Xvfb that fails at
# once stands in for the real one.
#   with_xvfb_test.sh ROOT WORK_DIR
set -euo pipefail
root="$1"
work="$(realpath -m "$2")"

rm -rf "$work"
mkdir -p "$work/bin" "$work/tmp"
printf '#!/bin/sh\necho "cannot open the display" >&2\nexit 1\n' >"$work/bin/Xvfb"
chmod +x "$work/bin/Xvfb"

if PATH="$work/bin:$PATH" TMPDIR="$work/tmp" bash "$root/scripts/with-xvfb" true \
    >"$work/out" 2>&1; then
  echo "FAIL: with-xvfb succeeded without a server"; exit 1
fi
grep -q "cannot open the display" "$work/out" || { echo "FAIL: no reason given: $(cat "$work/out")"; exit 1; }
left="$(ls -A "$work/tmp")"
[ -z "$left" ] || { echo "FAIL: with-xvfb left $left behind"; exit 1; }
echo "with-xvfb: a server that does not start leaves no folder behind"
