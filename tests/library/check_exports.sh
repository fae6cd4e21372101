#!/usr/bin/env bash
# The shared library exports exactly the rows of the export list, each at
# its symbol version, and carries its SONAME.
#   check_exports.sh LIBRARY EXPORT_LIST
set -euo pipefail
library="$1"
table="$2"

wanted=$(awk '!/^[[:space:]]*(#|$)/ { print $1 "@@" $5 }' "$table" | sort -u)
[ "$(echo "$wanted" | wc -l)" -ge 35 ] || { echo "$table lists too few exports"; exit 1; }
actual=$(nm -D --defined-only "$library" | awk '$2 ~ /^[TDBRVW]$/ {print $3}' | sort -u)
if [ "$actual" != "$wanted" ]; then
  echo "exports differ from the export list (< listed, > exported):"
  diff <(echo "$wanted") <(echo "$actual") || true
  exit 1
fi
soname=$(readelf -d "$library" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
[ "$soname" = "libvornviewer.so.1" ] || { echo "SONAME is '$soname'"; exit 1; }
echo "$(echo "$wanted" | wc -l) exports, SONAME $soname"
