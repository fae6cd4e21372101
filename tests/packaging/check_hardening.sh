#!/usr/bin/env bash
# The hardening the library is built with, read from the built files.
#   check_hardening.sh linux READELF NM LIBRARY FORTIFY_PROBE|-
#   check_hardening.sh x86|x64 OBJDUMP NM DLL
# Linux: full RELRO (BIND_NOW and a GNU_RELRO segment), the stack protector
# (__stack_chk_fail imported) and, where the build optimises (FORTIFY_PROBE
# given: an object of this build with a copy into a buffer of known size),
# glibc's checked calls.
# Windows: ASLR (DYNAMIC_BASE, and HIGH_ENTROPY_VA on x64), DEP (NX_COMPAT),
# the stack protector linked in (__stack_chk_fail), and on x86 NO_SEH, which
# holds only while nothing in the DLL puts a handler on the chain at fs:[0].
set -euo pipefail
mode="$1"
tool="$2"
nm="$3"
file="$4"
failed=0
check() {
  local what="$1"
  shift
  if "$@"; then
    echo "ok   $what"
  else
    echo "BAD  $what"
    failed=1
  fi
}

if [ "$mode" = "linux" ]; then
  probe="$5"
  dynamic="$("$tool" -dW "$file")"
  check "BIND_NOW" grep -Eq '\((FLAGS|FLAGS_1)\) .*(BIND_NOW|NOW)' <<<"$dynamic"
  check "GNU_RELRO segment" grep -q 'GNU_RELRO' <<<"$("$tool" -lW "$file")"
  check "stack protector (__stack_chk_fail)" grep -q ' UND __stack_chk_fail' <<<"$("$tool" --dyn-syms -W "$file")"
  if [ "$probe" != "-" ]; then
    check "_FORTIFY_SOURCE (__memcpy_chk in the probe)" grep -q '__memcpy_chk' <<<"$("$nm" "$probe")"
  else
    echo "--   _FORTIFY_SOURCE: this build does not optimise (or runs the sanitizers)"
  fi
  exit "$failed"
fi

headers="$("$tool" -p "$file")"
flags="$(sed -n '/^DllCharacteristics/,/^SizeOfStackReserve/p' <<<"$headers")"
check "DYNAMIC_BASE" grep -qw DYNAMIC_BASE <<<"$flags"
check "NX_COMPAT" grep -qw NX_COMPAT <<<"$flags"
check "stack protector (__stack_chk_fail)" grep -Eq ' T _?__stack_chk_fail$' <<<"$("$nm" "$file")"
if [ "$mode" = "x64" ]; then
  check "HIGH_ENTROPY_VA" grep -qw HIGH_ENTROPY_VA <<<"$flags"
else
  check "NO_SEH" grep -qw NO_SEH <<<"$flags"
  # A frame-based handler is registered by writing the chain's head,
  # fs:[0]; the one fs: access of the run time's start reads the TEB. The
  # linker places the exception tables inside .text, so their bytes, which
  # are data, are left out of the disassembly searched.
  check "no access to the handler chain at fs:[0]" \
    bash -c '! "$0" -d --no-show-raw-insn "$1" |
      awk "/^[0-9a-f]+ <.*>:\$/ { data = /<\\.gcc_except_table/ } !data" |
      grep -Eq "%fs:0x0([^0-9a-fx]|$)"' "$tool" "$file"
fi
exit "$failed"
