#!/usr/bin/env bash
# Runs every case of one GoogleTest program in a single Wine process: a Wine
# start costs a second or more, so a case per process made the Windows suite
# several times slower than its cases are.
#   run_cases.sh [--retry-log FILE] PROGRAM.exe EMULATOR [EMULATOR ARGS...]
# With --retry-log (programs that send real input, whose cases share one
# keyboard, pointer and foreground window with every Wine process on the
# display), each case that failed gets one more try alone; a case that then
# passes is still reported: its name and its first failure go to FILE and
# to this script's output, so a flaky case is seen, not hidden.
set -uo pipefail

retry_log=""
if [ "${1:-}" = "--retry-log" ]; then
  retry_log="$2"
  shift 2
fi
[ $# -ge 2 ] || { echo "usage: run_cases.sh [--retry-log FILE] PROGRAM.exe EMULATOR [EMULATOR ARGS...]" >&2; exit 2; }
program="$1"
shift
emulator=("$@")

first="$(mktemp)"
trap 'rm -f "$first"' EXIT
# Wine's console ends lines with CR LF.
"${emulator[@]}" "$program" --gtest_color=no 2>&1 | tr -d '\r' | tee "$first"
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] && exit 0

# GoogleTest's summary lists each failed case once, after the run.
mapfile -t failed < <(sed -n 's/^\[  FAILED  \] \([A-Za-z0-9_/.]*\)\(, where .*\)\{0,1\}$/\1/p' "$first" | sort -u)
if [ ${#failed[@]} -eq 0 ]; then
  # No case was named: the program died, or never started its cases.
  echo "run_cases.sh: $(basename "$program") exited with status $status before its summary"
  exit "$status"
fi
if [ -z "$retry_log" ]; then
  exit "$status"
fi

result=0
for name in "${failed[@]}"; do
  echo "run_cases.sh: retrying $name alone"
  if "${emulator[@]}" "$program" --gtest_color=no --gtest_filter="$name"; then
    {
      echo "== retried, passed on the second try: $name ($(basename "$program"))"
      echo "   first failure:"
      # The case's own lines of the first run, from its start to its end.
      awk -v n="$name" '
        $0 ~ "^\\[ RUN      \\] " n "$" { on = 1 }
        on { print "   " $0 }
        on && $0 ~ "^\\[  FAILED  \\] " n " " { exit }' "$first"
    } | tee -a "$retry_log"
  else
    result=1
  fi
done
exit "$result"
