"""The vornviewer package as a host uses it, on the real library under Xvfb:
where the library is found, errors raised as VornError, doubles, structs
and point arrays reaching the picture (read back with glReadPixels), the
exports that older libraries lack, and the loops that wait for the user.

Usage: vornviewer_package_test.py [--installed] [--without-numpy]
(VORNVIEWER_LIBRARY names the library; --installed: the package must come
from this interpreter's environment, not from a source folder;
--without-numpy: as if NumPy were not installed)."""
import ctypes
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

if "--without-numpy" in sys.argv[1:]:
    # A None entry makes every import of numpy fail, as where it is missing.
    sys.modules["numpy"] = None

import vornviewer as vv

try:
    import numpy
except ImportError:
    numpy = None

LIBRARY = os.environ["VORNVIEWER_LIBRARY"]
INSTALLED = "--installed" in sys.argv[1:]

# ---- Pixel readback --------------------------------------------------------

GL_VIEWPORT = 0x0BA2
GL_BACK = 0x0405
GL_PACK_ALIGNMENT = 0x0D05
GL_RGBA = 0x1908
GL_UNSIGNED_BYTE = 0x1401

gl = ctypes.CDLL("libGL.so.1")
gl.glGetIntegerv.argtypes = [ctypes.c_uint, ctypes.POINTER(ctypes.c_int)]
gl.glReadBuffer.argtypes = [ctypes.c_uint]
gl.glPixelStorei.argtypes = [ctypes.c_uint, ctypes.c_int]
gl.glReadPixels.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                            ctypes.c_uint, ctypes.c_uint, ctypes.c_void_p]


def viewport():
    """(width, height) of the viewer's viewport; its context is current."""
    values = (ctypes.c_int * 4)()
    gl.glGetIntegerv(GL_VIEWPORT, values)
    return values[2], values[3]


def pixel(x, y):
    """(r, g, b) at x, y counted from the lower left, as OpenGL counts."""
    rgba = (ctypes.c_ubyte * 4)()
    # Mesa's software path keeps the back buffer across the swap, so it
    # holds the frame last shown.
    gl.glReadBuffer(GL_BACK)
    gl.glPixelStorei(GL_PACK_ALIGNMENT, 1)
    gl.glReadPixels(int(x), int(y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba)
    return tuple(rgba[:3])


def pump_until(done, seconds=20.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        vv.process_messages()
        if done():
            return True
        time.sleep(0.005)
    return done()


# ---- A small runner: every case runs, every failure is reported -----------

failures = []
passes = [0]


def case(name, function, *arguments):
    try:
        function(*arguments)
        passes[0] += 1
    except Exception:
        failures.append(name)
        print("FAILED: %s\n%s" % (name, traceback.format_exc()))


def expect_vorn_error(code, function, *arguments, **keywords):
    try:
        function(*arguments, **keywords)
    except vv.VornError as error:
        assert error.code == code, "code %d, not %d: %s" % (error.code, code, error)
        assert isinstance(error.text, str) and error.text, "a description: %r" % error.text
        return error
    raise AssertionError("no VornError %d from %s" % (code, function.__name__))


# ---- Where the library is found ---------------------------------------------

def found_through_the_environment():
    assert vv.library_path() == LIBRARY, vv.library_path()
    if INSTALLED:
        package = os.path.realpath(vv.__file__)
        assert package.startswith(os.path.realpath(sys.prefix) + os.sep), package


def run_child(code, environment):
    """Runs code in a fresh interpreter of this environment; its output."""
    env = dict(os.environ)
    for name in ("VORNVIEWER_LIBRARY", "LD_LIBRARY_PATH"):
        env.pop(name, None)
    env.update(environment)
    done = subprocess.run([sys.executable, "-c", code], env=env, capture_output=True,
                          text=True, timeout=120)
    assert done.returncode == 0, done.stderr
    return done.stdout.strip()


PRINT_PATH = "import vornviewer; print(vornviewer.library_path())"


def found_beside_the_package_then_by_the_system_loader():
    folder = os.path.dirname(os.path.realpath(LIBRARY))
    # A path the host gives is loaded as it is.
    explicit = "import vornviewer as vv; print(vv.load_library(%r), vv.library_path())" % LIBRARY
    assert run_child(explicit, {}) == "%s %s" % (LIBRARY, LIBRARY)
    # Nothing beside the package: the loader's search path decides.
    assert run_child(PRINT_PATH, {"LD_LIBRARY_PATH": folder}) == "libvornviewer.so.1"
    if not INSTALLED:
        return  # a source folder is no place for a copied library
    beside = os.path.join(os.path.dirname(vv.__file__), "libvornviewer.so.1")
    assert not os.path.exists(beside), beside
    shutil.copyfile(LIBRARY, beside)
    try:
        # The copy beside the package comes before the loader's search path.
        assert run_child(PRINT_PATH, {"LD_LIBRARY_PATH": folder}) == beside
        # The environment variable comes before the copy.
        assert run_child(PRINT_PATH, {"VORNVIEWER_LIBRARY": LIBRARY}) == LIBRARY
    finally:
        os.remove(beside)


def a_named_library_that_is_missing_is_an_error():
    code = (
        "import vornviewer\n"
        "try:\n"
        "    vornviewer.library_path()\n"
        "except vornviewer.LibraryNotFoundError as error:\n"
        "    print('not found:', error)\n"
    )
    missing = os.path.join(tempfile.gettempdir(), "no-such-folder", "libvornviewer.so.1")
    out = run_child(code, {"VORNVIEWER_LIBRARY": missing})
    assert out.startswith("not found:") and "VORNVIEWER_LIBRARY" in out and missing in out, out


def a_library_without_the_newer_exports_still_serves():
    # libGL stands for a library that predates VornSaveFrame and its kin:
    # the package loads, asks, and refuses those calls with a clear error.
    code = (
        "import vornviewer as vv\n"
        "print(vv.has_export('VornSaveFrame'), vv.has_export('VornGetVersion'))\n"
        "for call in (vv.version, lambda: vv.save_frame('x.bmp'), lambda: vv.delete_object(1)):\n"
        "    try:\n"
        "        call()\n"
        "    except vv.MissingExportError as error:\n"
        "        print(error.name, isinstance(error, NotImplementedError))\n"
    )
    out = run_child(code, {"VORNVIEWER_LIBRARY": "libGL.so.1"}).splitlines()
    assert out == ["False False", "VornGetVersion True", "VornSaveFrame True",
                   "DeleteObject True"], out


# ---- Errors -------------------------------------------------------------------

THREE = [(0, 0, 0), (1, 1, 0), (2, 0, 0)]


def short_array_cases():
    """(name, call) pairs whose counts need more than the array holds."""
    forms = [("list", lambda points: points)]
    forms.append(("ctypes", lambda points: (vv.VornPoint3D * len(points))(
        *(vv.VornPoint3D(*p) for p in points))))
    if numpy is not None:
        forms.append(("numpy", lambda points: numpy.array(points, dtype=numpy.float64)))
    cases = []
    for form, make in forms:
        points = make(THREE)
        cases += [
            ("DrawPolyLine " + form, lambda p=points: vv.draw_poly_line(p, count=4)),
            ("DrawQuadStrip " + form, lambda p=points: vv.draw_quad_strip(p, count=5)),
            ("DrawPolygon " + form, lambda p=points: vv.draw_polygon(p, vv.LINE, count=4)),
            ("DrawQuadMesh " + form, lambda p=points: vv.draw_quad_mesh(2, 2, p)),
        ]
    cases.append(("DrawLineTest list", lambda: vv.draw_line_test([1.0, 2.0, 3.0, 4.0], count=3)))
    if numpy is not None:
        cases.append(("DrawLineTest numpy",
                      lambda: vv.draw_line_test(numpy.zeros(4), count=3)))
    cases.append(("DrawPolyLine NULL", lambda: vv.draw_poly_line(None, count=1)))
    return cases


def short_arrays_raise_invalid_argument():
    with vv.recording(9):
        for name, call in short_array_cases():
            try:
                expect_vorn_error(vv.INVALID_ARGUMENT, call)
            except AssertionError as error:
                raise AssertionError("%s: %s" % (name, error))
    # Each error was raised once: the queue is empty again.
    assert vv.take_errors() == []


def errors_of_one_call_come_together():
    # A raw call leaves its error queued; the next wrapped call raises it
    # first, with its own after it.
    vv.raw.DrawPolyLine(2, None, -1)
    error = expect_vorn_error(vv.INVALID_ARGUMENT, vv.draw_poly_line, THREE, count=9)
    assert len(error.more) == 1 and error.more[0][0] == vv.INVALID_ARGUMENT, error.more
    assert "9" in error.more[0][1], error.more


def the_callback_hears_each_error():
    heard = []
    assert vv.set_error_callback(lambda code, text: heard.append((code, text))) is None
    try:
        expect_vorn_error(vv.INVALID_ARGUMENT, vv.draw_quad_strip, THREE, count=4)
    finally:
        previous = vv.set_error_callback(None)
    assert previous is not None
    assert len(heard) == 1 and heard[0][0] == vv.INVALID_ARGUMENT and heard[0][1], heard
    vv.draw_poly_line(THREE)
    assert len(heard) == 1


def another_thread_gets_wrong_thread():
    import threading

    outcome = []

    def elsewhere():
        try:
            vv.set_station_point(1.5, 2.5, 3.5)
        except vv.VornError as error:
            outcome.append(error.code)

    thread = threading.Thread(target=elsewhere)
    thread.start()
    thread.join()
    assert outcome == [vv.WRONG_THREAD], outcome
    assert vv.take_errors() == []


def the_toolbar_opens_and_closes_once():
    expect_vorn_error(vv.NOTHING_OPEN, vv.close_toolbar)
    vv.open_toolbar()
    vv.process_messages(0.05)
    vv.close_toolbar()
    expect_vorn_error(vv.NOTHING_OPEN, vv.close_toolbar)


def bad_points_are_refused_before_the_call():
    bad = [
        (ValueError, lambda: vv.draw_poly_line([(0, 0), (1, 1)])),
        (ValueError, lambda: vv.draw_face3(THREE[:2])),
        (ValueError, lambda: vv.draw_face4(THREE)),
        (ValueError, lambda: vv.draw_face3(THREE, offset=(1, 2))),
        (TypeError, lambda: vv.draw_quad_strip(THREE, count=2.5)),
        (ValueError, lambda: vv.draw_poly_line([(0, 0, 0)] * 32768)),
        (ValueError, lambda: vv.save_frame("frame\0.bmp")),
    ]
    if numpy is not None:
        bad += [
            (ValueError, lambda: vv.draw_poly_line(numpy.zeros((4, 2)))),
            (ValueError, lambda: vv.draw_poly_line(numpy.zeros(12))),
        ]
    for kind, call in bad:
        try:
            call()
        except kind:
            continue
        raise AssertionError("no %s" % kind.__name__)
    assert vv.take_errors() == []


def numpy_points_are_used_in_place():
    from vornviewer import _points

    points = numpy.arange(12, dtype=numpy.float64).reshape(4, 3)
    pointer, high, owner = _points.point_array(points)
    assert high == 3 and owner is points
    assert ctypes.cast(pointer, ctypes.c_void_p).value == points.ctypes.data
    # Another layout or type is copied into the layout the library reads.
    strided = numpy.arange(24, dtype=numpy.float32).reshape(8, 3)[::2]
    pointer, high, owner = _points.point_array(strided)
    assert high == 3 and owner is not strided
    assert [tuple(pointer[i]) for i in range(4)] == [tuple(map(float, r)) for r in strided]


# ---- Doubles, structs and arrays reaching the picture -----------------------

# The camera sits at (x, -10, 0) looking along +Y, +Z up, so +X is to the
# right. Most drawings are a half plane in y = 0 covering x >= 0 (its
# corners run counterclockwise as the camera sees them, the normal facing
# it): the edge x = 0 shows as a vertical line where the camera puts it.
A, B, C, D = (0, 0, -100), (100, 0, -100), (0, 0, 100), (100, 0, 100)
DISTANCE = 10.0
# (x, z, distance from the camera's plane, lit): just left and right of the
# edge, a little above the middle row where the line-test triangle starts.
EDGE = [(-0.15, 0.45, DISTANCE, False), (0.15, 0.45, DISTANCE, True)]
# A shape of radius 1.5 to 2 around x = 0 at y = 10, 20 from the camera.
FAR_CENTRE = [(0, 0.45, 20, True), (-3, 0.45, 20, False), (3, 0.45, 20, False)]
# What a probe marked GREEN must show instead of just being lit.
GREEN = "green"
# Turning 90 degrees about X lays the plane z = 0 of a disk into y = 0.
FACING = {"angle": 90, "axis": (1, 0, 0)}
# Turning 90 degrees about Z takes the offset (10, 0, z) to (0, 10, z).
TO_FAR_CENTRE = {"angle": 90, "axis": (0, 0, 1)}


def move_camera(x):
    vv.set_station_point(x, -DISTANCE, 0)
    vv.set_view_point(x, 0, 0)


def move_camera_raw_integers(x):
    # Integers straight to the raw exports: their prototypes make doubles.
    vv.raw.SetStationPoint(int(x), int(-DISTANCE), 0)
    vv.raw.SetViewPoint(int(x), 0, 0)


def shifted(points, dx):
    return [(p[0] - dx, p[1], p[2]) for p in points]


def drawings():
    """(name, camera x, camera routine, drawing routine, probes)."""
    table = [
        ("material green, in the order red, green, blue", -0.25, move_camera,
         lambda: (vv.draw_material(0, 500, 0), vv.draw_polygon([A, B, C, D])),
         [(-0.15, 0.45, DISTANCE, False), (0.15, 0.45, DISTANCE, GREEN)]),
        ("face4 list with offset", 0.25, move_camera,
         lambda: vv.draw_face4(shifted([A, B, D, C], 0.5), offset=(0.5, 0, 0)), EDGE),
        ("polygon list", -0.75, move_camera, lambda: vv.draw_polygon([A, B, C, D]), EDGE),
        ("face3 list, raw integer camera", 1.0, move_camera_raw_integers,
         lambda: vv.draw_face3([(0, 0, -1000), (1000, 0, 0), (0, 0, 1000)]), EDGE),
        ("quad mesh list", -1.5, move_camera, lambda: vv.draw_quad_mesh(2, 2, [A, B, C, D]), EDGE),
        ("line test list", 0.625, move_camera,
         lambda: vv.draw_line_test([100.0, 0.0, 0.0, 0.0, 100.0]), EDGE),
        ("raw polygon ctypes array", -0.375, move_camera,
         lambda: vv.raw.DrawPolygon(4, vv.FILL, (vv.VornPoint3D * 4)(A, B, C, D), 3), EDGE),
        ("disk", 0.875, move_camera,
         lambda: vv.draw_disk(0, 100, 96, offset=(100, 0, 0), **FACING), EDGE),
        ("partial disk, start 0 sweep 180", -0.625, move_camera,
         lambda: vv.draw_partial_disk(0, 100, 0, 180, **FACING), EDGE),
        ("sphere", 0.5, move_camera,
         lambda: vv.draw_sphere(2, 32, 16, offset=(10, 0, 0), **TO_FAR_CENTRE), FAR_CENTRE),
        ("cylinder", -0.5, move_camera,
         lambda: vv.draw_cylinder(1.5, 1.5, 200, 32, offset=(10, 0, -100), **TO_FAR_CENTRE),
         FAR_CENTRE),
    ]
    if numpy is not None:
        table += [
            ("quad strip numpy", 1.25, move_camera,
             lambda: vv.draw_quad_strip(numpy.array([A, B, C, D], dtype=numpy.float64)), EDGE),
            ("face4 numpy float32 with offset", -0.5, move_camera,
             lambda: vv.draw_face4(numpy.array(shifted([A, B, D, C], -2.0), dtype=numpy.float32),
                                   offset=(-2.0, 0, 0)), EDGE),
            ("polygon numpy strided", 0.75, move_camera,
             lambda: vv.draw_polygon(numpy.array([A, A, B, B, C, C, D, D], dtype=float)[::2]),
             EDGE),
            ("line test numpy", -1.125, move_camera,
             lambda: vv.draw_line_test(numpy.array([100.0, 0.0, 0.0, 0.0, 100.0])), EDGE),
        ]
    return table


def the_picture_shows_it_where_the_camera_puts_it(index, name, camera_x, place_camera, draw,
                                                  probes):
    # A background of its own tells this frame from the one before.
    blue = 60 + 12 * index
    vv.set_background(0, 0, blue)
    place_camera(camera_x)
    with vv.recording(1):
        vv.draw_material(500, 500, 500)
        draw()
    vv.refresh_view()
    expected_blue = round(blue * 0.004 * 255)
    width, height = viewport()

    def is_background(rgb):
        return rgb[0] < 10 and abs(rgb[2] - expected_blue) <= 2

    assert pump_until(lambda: is_background(pixel(2, 2))), pixel(2, 2)
    for x, z, distance, lit in probes:
        # Vertical field of view 60 degrees over the viewport's height.
        per_unit = (height / 2.0) / (distance * math.tan(math.radians(30)))
        column = width / 2.0 + (x - camera_x) * per_unit
        row = height / 2.0 + z * per_unit
        rgb = pixel(column, row)
        if lit == GREEN:
            shown = rgb[1] > 25 and rgb[0] < 10 and rgb[2] < 10
        else:
            shown = (rgb[0] > 25) if lit else is_background(rgb)
        assert shown, "%s at (%g, %g, %g), pixel %d, %d: %r" % (
            name, x, z, distance, column, row, rgb)


# ---- Exports newer than 1.0 ---------------------------------------------------

def version_is_a_tuple():
    if not vv.has_export("VornGetVersion"):
        try:
            vv.version()
        except vv.MissingExportError as error:
            assert error.name == "VornGetVersion"
            return
        raise AssertionError("version() without VornGetVersion")
    version = vv.version()
    assert isinstance(version, tuple) and len(version) == 3, version
    assert all(isinstance(part, int) for part in version) and version >= (1, 1, 0), version


def delete_object_deletes():
    with vv.recording(20):
        vv.draw_poly_line(THREE)
    assert vv.get_object_used(20) is True
    vv.delete_object(20)
    assert vv.get_object_used(20) is False


def objects_are_kept_cleared_and_recorded_by_mode():
    vv.set_draw_mode(vv.COMPILE)
    vv.set_view_angle(45.5)
    with vv.recording(30001):
        vv.draw_poly_line(THREE)
    vv.set_draw_mode(vv.COMPILE_AND_EXECUTE)
    vv.set_view_angle(60)
    assert vv.get_object_used(30001) is True
    vv.clear_all_objects()
    # The reserved range goes, ids beyond it stay.
    assert (vv.get_object_used(1), vv.get_object_used(30000)) == (False, False)
    assert vv.get_object_used(30001) is True
    vv.delete_object(30001)
    assert vv.get_object_used(30001) is False
    vv.refresh_view()
    vv.process_messages()


def bmp_size_and_corner(path):
    """(width, height, (r, g, b) of the lower left pixel) of a 24- or 32-bit BMP."""
    import struct

    data = open(path, "rb").read()
    assert data[:2] == b"BM", data[:2]
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _planes, bits = struct.unpack_from("<iiHH", data, 18)
    assert bits in (24, 32), bits
    stride = (width * bits // 8 + 3) // 4 * 4
    # Rows run bottom up for a positive height.
    row = 0 if height > 0 else abs(height) - 1
    blue, green, red = data[offset + row * stride:offset + row * stride + 3]
    return width, abs(height), (red, green, blue)


def save_frame_writes_or_says_why():
    if not vv.has_export("VornSaveFrame"):
        try:
            vv.save_frame("frame.bmp")
        except vv.MissingExportError as error:
            assert error.name == "VornSaveFrame"
            return
        raise AssertionError("save_frame() without VornSaveFrame")
    folder = tempfile.mkdtemp()
    try:
        # The frame is rendered for the file: the new background shows at once.
        vv.set_background(0, 250, 0)
        path = os.path.join(folder, "frame.bmp")
        vv.save_frame(path)
        width, height, corner = bmp_size_and_corner(path)
        assert (width, height) == viewport(), (width, height, viewport())
        assert corner[0] < 10 and corner[1] > 245 and corner[2] < 10, corner
        for name, magic in (("frame.bmp", b"BM"), ("bild ä.png", b"\x89PNG")):
            path = os.path.join(folder, name)
            vv.save_frame(path)
            with open(path, "rb") as saved:
                assert saved.read(len(magic)) == magic, name
        expect_vorn_error(vv.FILE_ERROR, vv.save_frame, os.path.join(folder, "no", "x.bmp"))
        expect_vorn_error(vv.INVALID_ARGUMENT, vv.save_frame, "")
        with vv.recording(2):
            expect_vorn_error(vv.INVALID_ARGUMENT, vv.save_frame, os.path.join(folder, "open.bmp"))
        assert not os.path.exists(os.path.join(folder, "open.bmp"))
    finally:
        shutil.rmtree(folder)


# ---- The loops that wait for the user ----------------------------------------

CLOSER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "close_window_as_user.py")


def closed_by_the_user_meanwhile(title, blocking_call):
    """Runs blocking_call while a thread has the window titled title closed
    as its user would: the thread runs only if the call lets Python run."""
    import threading

    entered = threading.Event()
    closer = []

    def user():
        entered.wait()
        closer.append(subprocess.run([sys.executable, CLOSER, title, str(os.getpid())],
                                     capture_output=True, text=True, timeout=120))

    thread = threading.Thread(target=user)
    thread.start()
    entered.set()
    blocking_call()
    thread.join()
    assert closer[0].returncode == 0, closer[0].stdout + closer[0].stderr


def the_loop_runs_until_the_user_closes_the_viewer():
    with vv.viewport():
        closed_by_the_user_meanwhile("VORN OpenGL Viewer", vv.run_message_loop)
    # viewport() found the viewer closed by its user and raised nothing.
    expect_vorn_error(vv.NOTHING_OPEN, vv.close_gl_viewport)


def the_toolbar_dialog_returns_when_the_user_closes_it():
    closed_by_the_user_meanwhile("Nalvo Report Utilites", vv.show_toolbar_dialog)
    assert vv.take_errors() == []


# ---- The run ----------------------------------------------------------------------

def main():
    print("python %s, numpy %s, library %s" % (
        sys.version.split()[0], numpy.__version__ if numpy else "absent", LIBRARY))
    case("found through VORNVIEWER_LIBRARY", found_through_the_environment)
    case("found beside the package, then by the system loader",
         found_beside_the_package_then_by_the_system_loader)
    case("a missing named library", a_named_library_that_is_missing_is_an_error)
    case("a library without the newer exports", a_library_without_the_newer_exports_still_serves)
    expect_vorn_error(vv.NOTHING_OPEN, vv.close_gl_viewport)
    # With no window open the loop has nothing to wait for.
    vv.run_message_loop()
    case("the toolbar", the_toolbar_opens_and_closes_once)

    vv.open_gl_viewport()

    def first_frame():
        # The default background, 127 x 0.004, over the window's viewport.
        return viewport()[0] > 100 and all(abs(c - 130) <= 2 for c in pixel(2, 2))

    assert pump_until(first_frame), (viewport(), pixel(2, 2))
    case("short arrays", short_arrays_raise_invalid_argument)
    case("errors of one call", errors_of_one_call_come_together)
    case("the error callback", the_callback_hears_each_error)
    case("bad points", bad_points_are_refused_before_the_call)
    case("another thread", another_thread_gets_wrong_thread)
    if numpy is not None:
        case("numpy in place", numpy_points_are_used_in_place)
    for index, row in enumerate(drawings()):
        case("picture: " + row[0], the_picture_shows_it_where_the_camera_puts_it, index, *row)
    case("version", version_is_a_tuple)
    case("delete_object", delete_object_deletes)
    case("objects", objects_are_kept_cleared_and_recorded_by_mode)
    case("save_frame", save_frame_writes_or_says_why)

    vv.close_gl_viewport()
    case("closing twice", expect_vorn_error, vv.NOTHING_OPEN, vv.close_gl_viewport)
    if vv.has_export("VornSaveFrame"):
        case("save_frame without a viewer", expect_vorn_error, vv.NOTHING_OPEN, vv.save_frame,
             os.path.join(tempfile.gettempdir(), "no-viewer.bmp"))
    with vv.viewport():
        assert vv.get_object_used(1) is True
    assert vv.get_object_used(1) is False
    case("run_message_loop", the_loop_runs_until_the_user_closes_the_viewer)
    case("show_toolbar_dialog", the_toolbar_dialog_returns_when_the_user_closes_it)
    print("%d passed, %d failed" % (passes[0], len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
