#!/usr/bin/env bash
# The DLL imports only Windows system DLLs: libgcc, libstdc++ and winpthread
# are linked in.   check_imports.sh OBJDUMP VornViewer.dll
set -euo pipefail
objdump="$1"
dll="$2"
allowed='^(KERNEL32|USER32|GDI32|OPENGL32|GLU32|COMDLG32|COMCTL32|WINSPOOL|SHELL32|OLE32|ADVAPI32|MSVCRT)\.(DLL|DRV)$'
imports="$("$objdump" -p "$dll" | sed -n 's/^[[:space:]]*DLL Name: //p')"
[ -n "$imports" ] || { echo "no imports found in $dll"; exit 1; }
bad=0
while read -r name; do
  upper="$(printf '%s' "$name" | tr '[:lower:]' '[:upper:]')"
  if [[ "$upper" =~ $allowed ]]; then
    echo "ok   $name"
  else
    echo "BAD  $name (not a Windows system DLL)"
    bad=1
  fi
done <<<"$imports"
exit "$bad"
