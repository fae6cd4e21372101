#!/usr/bin/env bash
# Print on Win32 to a real queue: starts the CUPS PDF queue, makes a Wine
# prefix that lists it (Wine takes its printers from CUPS when the prefix is
# made), prints from the viewer with the Print dialog, and checks the PDF:
# one page, one image of the captured size, its pixels within 2 per channel
# of the picture shown, spanning the printable width at the window's
# proportions. Runs inside scripts/with-wine (DISPLAY set), as root.
#   print_queue_win32.sh ROOT TEST_EXE WORK_DIR
set -euo pipefail
root="$1"
test_exe="$2"
work="$(realpath -m "$3")"

rm -rf "$work"
mkdir -p "$work/check"
queue_dir="$work/queue"
cleanup() {
  WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true
  bash "$root/scripts/print-queue" stop "$queue_dir" >/dev/null 2>&1 || true
}
trap cleanup EXIT

eval "$(bash "$root/scripts/print-queue" start "$queue_dir" | sed 's/^/export /')"
export WINEPREFIX="$work/prefix"
wineboot -i >"$work/wineboot.log" 2>&1
wineserver -w

VORN_PRINT_CHECK="$work/check" wine "$test_exe" --gtest_filter=-*ServerGone* 2>&1

# The case printed once on the fresh queue: its job goes through CUPS and
# ghostscript. Wait for that job, by its id, until it is completed or
# stopped, within the tests' patience (20 s, times VORN_TEST_PATIENCE).
patience="$(awk -v s="${VORN_TEST_PATIENCE:-1}" 'BEGIN { if (s + 0 <= 0) s = 1; print int(200 * s) }')"
job_ids() { lpstat -W all -o "$VORN_PRINT_QUEUE" 2>/dev/null | sed -n "s/^$VORN_PRINT_QUEUE-\([0-9]*\) .*/\1/p"; }
job_state() { bash "$root/scripts/print-queue" job "$queue_dir" "$1" 2>/dev/null | sed -n 's/.*job-state (enum) = //p'; }
jobs=""
for _ in $(seq "$patience"); do
  jobs="$(job_ids)"
  [ -n "$jobs" ] && break
  sleep 0.1
done
[ "$(printf '%s' "$jobs" | grep -c .)" -eq 1 ] ||
  { echo "FAIL: the print started $(printf '%s' "$jobs" | grep -c .) jobs:"; lpstat -W all -o "$VORN_PRINT_QUEUE"; exit 1; }
state=""
for _ in $(seq "$patience"); do
  state="$(job_state "$jobs")"
  case "$state" in completed | stopped | canceled | aborted) break ;; esac
  sleep 0.1
done
if [ "$state" != completed ]; then
  echo "FAIL: job $jobs is $state; CUPS says:"
  bash "$root/scripts/print-queue" job "$queue_dir" "$jobs" || true
  lpstat -l -p "$VORN_PRINT_QUEUE" || true
  exit 1
fi
pdf="$(find "$VORN_PRINT_OUTPUT" -name '*.pdf' | head -n 1)"
[ -n "$pdf" ] || { echo "FAIL: the completed job $jobs wrote no PDF"; exit 1; }
[ "$(find "$VORN_PRINT_OUTPUT" -name '*.pdf' | wc -l)" -eq 1 ] || { echo "FAIL: more than one PDF"; exit 1; }

pages="$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')"
[ "$pages" = 1 ] || { echo "FAIL: $pages pages"; exit 1; }
pdfimages -list "$pdf" | tail -n +3 >"$work/images"
pdfimages -f 1 -l 1 "$pdf" "$work/image"

python3 - "$work" "$pdf" <<'PY'
import glob, subprocess, sys
work = sys.argv[1]

def ppm(path):
    data = open(path, 'rb').read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b'P6', fields[0]
    return int(fields[1]), int(fields[2]), data[pos + 1:]

lines = [l.split() for l in open(work + '/images') if l.strip()]
if len(lines) != 1:
    sys.exit('FAIL: %d images in the PDF' % len(lines))
cw, ch, ow, oh, printable = open(work + '/check/geometry').read().split()
cw, ch, ow, oh, printable = int(cw), int(ch), int(ow), int(oh), float(printable)
f = lines[0]
width, height, xppi, yppi = int(f[3]), int(f[4]), int(f[12]), int(f[13])
pdf = sys.argv[2]
if (width, height) != (cw, ch):
    sys.exit('FAIL: image %dx%d, picture %dx%d' % (width, height, cw, ch))
# Across the printable width at the outer frame's proportions.
if abs(xppi - width * 72.0 / printable) > 1:
    sys.exit('FAIL: x resolution %d, the printable width gives %.1f' % (xppi, width * 72.0 / printable))
height_points = printable / ow * oh
if abs(yppi - height * 72.0 / height_points) > 1:
    sys.exit('FAIL: y resolution %d, the proportions give %.1f' % (yppi, height * 72.0 / height_points))

images = sorted(glob.glob(work + '/image-*.ppm'))
if not images:
    sys.exit('FAIL: pdfimages wrote no PPM')
gw, gh, got = ppm(images[0])
ew, eh, want = ppm(work + '/check/expected.ppm')
assert (gw, gh) == (ew, eh), ((gw, gh), (ew, eh))
row = ew * 3
flipped = b''.join(want[y * row:(y + 1) * row] for y in reversed(range(eh)))

# The PDF may store the rows either way up, with a matrix that draws them
# the right way: the pixels are compared in the order stored, and the page
# as rendered must show the picture upright.
worst = min(max(abs(a - b) for a, b in zip(got, w)) for w in (want, flipped))
if worst > 2:
    sys.exit('FAIL: a channel differs by %d' % worst)

subprocess.run(['pdftoppm', '-r', str(xppi), '-f', '1', '-l', '1', pdf, work + '/page'],
               check=True)
pw, ph, page = ppm(sorted(glob.glob(work + '/page*.ppm'))[0])
def dark_rows(pixels, width, height, test):
    return [y for y in range(height)
            if any(test(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3])
                   for x in range(0, width, 2))]
# The picture's rectangle on the white page, then the lit sphere in it.
picture = dark_rows(page, pw, ph, lambda p: max(p) < 200)
top, bottom = picture[0], picture[-1]
def lit(p):
    return max(p) > 60
rows_lit = [y for y in range(top, bottom + 1)
            if any(lit(page[(y * pw + x) * 3:(y * pw + x) * 3 + 3]) for x in range(0, pw, 2))]
scale = eh / float(bottom - top + 1)
page_centre = ((rows_lit[0] + rows_lit[-1]) / 2.0 - top) * scale
want_rows = [y for y in range(eh) if any(lit(want[(y * ew + x) * 3:(y * ew + x) * 3 + 3])
                                         for x in range(0, ew, 2))]
want_centre = (want_rows[0] + want_rows[-1]) / 2.0
if abs(page_centre - want_centre) > abs(page_centre - (eh - 1 - want_centre)) or \
        abs(page_centre - want_centre) > 4:
    sys.exit('FAIL: the page shows the picture upside down or moved (centre row %.1f, shown %.1f)'
             % (page_centre, want_centre))
print('print queue: one page, one %dx%d image, channels within %d, upright' % (width, height, worst))
PY

# The server goes away while the Print dialog is open: the case asks for the
# daemon to be stopped, then prints; the job must show the error box and
# leave no PDF behind.
pdfs_before="$(find "$VORN_PRINT_OUTPUT" -name '*.pdf' | wc -l)"
VORN_PRINT_CHECK="$work/check" wine "$test_exe" --gtest_filter=*ServerGone* 2>&1 &
case_pid=$!
while kill -0 "$case_pid" 2>/dev/null; do
  if [ -e "$work/check/stop-queue" ] && [ ! -e "$work/check/queue-stopped" ]; then
    kill "$(cat "$queue_dir/cupsd.pid")"
    for _ in $(seq "$patience"); do lpstat -r 2>/dev/null | grep -q "not running" && break; sleep 0.1; done
    touch "$work/check/queue-stopped"
  fi
  sleep 0.1
done
wait "$case_pid"
[ "$(find "$VORN_PRINT_OUTPUT" -name '*.pdf' | wc -l)" -eq "$pdfs_before" ] ||
  { echo "FAIL: the lost job wrote a PDF"; exit 1; }
echo "print queue: a server gone during the dialog shows the error box and prints nothing"
