#!/usr/bin/env bash
# The DLL imports only Windows system DLLs: libgcc, libstdc++ and winpthread
# are linked in. And none of the dialogs' and printing DLLs at load: they are
# bound on first use (cmake/delay_imports.cmake), as comdlg32 alone brings
# about twenty-five DLLs into every host's start.
#   check_imports.sh OBJDUMP VornViewer.dll
set -euo pipefail
objdump="$1"
dll="$2"
allowed='^(KERNEL32|USER32|GDI32|OPENGL32|GLU32|ADVAPI32|MSVCRT)\.(DLL|DRV)$'
on_first_use='^(COMDLG32|COMCTL32|WINSPOOL|SHELL32|OLE32)\.(DLL|DRV)$'
imports="$("$objdump" -p "$dll" | sed -n 's/^[[:space:]]*DLL Name: //p')"
[ -n "$imports" ] || { echo "no imports found in $dll"; exit 1; }
bad=0
while read -r name; do
  upper="$(printf '%s' "$name" | tr '[:lower:]' '[:upper:]')"
  if [[ "$upper" =~ $allowed ]]; then
    echo "ok   $name"
  elif [[ "$upper" =~ $on_first_use ]]; then
    echo "BAD  $name (imported at load; it is to be bound on first use)"
    bad=1
  else
    echo "BAD  $name (not a Windows system DLL)"
    bad=1
  fi
done <<<"$imports"
exit "$bad"
