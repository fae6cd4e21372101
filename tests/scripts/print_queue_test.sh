#!/usr/bin/env bash
# scripts/print-queue runs as root and removes its folder at start and at
# stop: it must refuse a folder it did not make and remove nothing outside
# the one it did. Runs real cupsd starts, as root (or with sudo) like the
# print tests.
#   print_queue_test.sh ROOT WORK_DIR
set -euo pipefail
root="$1"
work="$(realpath -m "$2")"
queue="$root/scripts/print-queue"

rm -rf "$work"
mkdir -p "$work"
trap 'bash "$queue" stop "$work/empty" >/dev/null 2>&1 || true' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Folders the script did not make, each refused by start and by stop with
# what it holds left as it was.
mkdir -p "$work/foreign" "$work/elsewhere"
echo precious >"$work/foreign/keep"
ln -s "$work/foreign" "$work/link-to-foreign"
echo precious >"$work/plain-file"
for target in foreign link-to-foreign plain-file; do
  for action in start stop; do
    if bash "$queue" "$action" "$work/$target" >"$work/out" 2>&1; then
      fail "$action accepted $target"
    fi
    grep -q "not touching it" "$work/out" || fail "$action gave no reason for $target: $(cat "$work/out")"
  done
done
[ "$(cat "$work/foreign/keep")" = precious ] || fail "a file in the foreign folder changed"
[ "$(cat "$work/plain-file")" = precious ] || fail "the plain file changed"
[ -L "$work/link-to-foreign" ] || fail "the link went"
[ ! -e "$work/foreign/.vorn-print-queue" ] || fail "the foreign folder got a marker"
pgrep -f -- "-c $work/foreign/etc/cupsd.conf" >/dev/null && fail "a daemon started in the foreign folder"

# A folder that is not there: stop has nothing to do.
bash "$queue" stop "$work/missing" || fail "stop refused a missing folder"

# An empty folder is taken, and started twice (the second start replaces
# the first queue); stop then removes the folder and, of a link inside it,
# only the link.
mkdir "$work/empty"
bash "$queue" start "$work/empty" >/dev/null || fail "start refused an empty folder"
[ -f "$work/empty/.vorn-print-queue" ] || fail "start left no marker"
bash "$queue" start "$work/empty" >/dev/null || fail "start refused the folder it made"
echo precious >"$work/elsewhere/keep"
ln -s "$work/elsewhere" "$work/empty/pdf/link-out"
ln -s "$work/elsewhere/keep" "$work/empty/file-link-out"
bash "$queue" stop "$work/empty" || fail "stop refused the folder start made"
[ ! -e "$work/empty" ] || fail "stop left the folder it made"
[ "$(cat "$work/elsewhere/keep" 2>/dev/null)" = precious ] || fail "stop removed a file outside its folder"
pgrep -f -- "-c $work/empty/etc/cupsd.conf" >/dev/null && fail "the daemon outlived stop"

[ "$failures" -eq 0 ] || exit 1
echo "print-queue: refuses folders it did not make, removes nothing outside its own"
