#!/usr/bin/env bash
# The Pascal unit as a Free Pascal host uses it: examples/pascal_host built
# with fpc against the build's library, run without any SetExceptionMask
# (Free Pascal's run-time unmasks invalid operation, zero divide and
# overflow), its picture byte for byte the C example's of the same scene;
# then pascal_unit_test.pas, the declarations a wrong one breaks quietly.
# Exit 77 (skipped) without fpc. HOST_PRELOAD, when set, is the LD_PRELOAD
# of the Pascal host alone (the sanitizers' run-times for a sanitized build).
#   pascal_host_test.sh SOURCE_DIR BUILD_DIR C_HOST_SAVED
set -euo pipefail
source_dir="$1"
build_dir="$2"
c_host_saved="$3"
command -v fpc >/dev/null || { echo "no fpc: skipped"; exit 77; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# -Sew: a warning is an error; -vw-n-h-: warnings only.
fpc -Sew -vw-n-h- -Fu"$source_dir/pascal" -Fl"$build_dir" -FU"$scratch" -o"$scratch/pascal_host" \
  "$source_dir/examples/pascal_host/host.pas" >"$scratch/fpc.log" 2>&1 ||
  { cat "$scratch/fpc.log"; exit 1; }
LD_LIBRARY_PATH="$build_dir" LD_PRELOAD="${HOST_PRELOAD:-}" "$scratch/pascal_host" --save "$scratch/pascal.bmp"
VORN_PICTURE="$scratch/c.bmp" "$c_host_saved"
cmp "$scratch/c.bmp" "$scratch/pascal.bmp"
echo "pascal_host_test: the Pascal host's picture is the C host's"

fpc -Sew -vw-n-h- -Fu"$source_dir/pascal" -Fl"$build_dir" -FU"$scratch" -o"$scratch/pascal_unit_test" \
  "$(dirname "$0")/pascal_unit_test.pas" >"$scratch/fpc.log" 2>&1 ||
  { cat "$scratch/fpc.log"; exit 1; }
LD_LIBRARY_PATH="$build_dir" LD_PRELOAD="${HOST_PRELOAD:-}" "$scratch/pascal_unit_test" "$scratch"
