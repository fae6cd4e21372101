"""vornviewer: Python bindings of libvornviewer, a 3D viewer window on
OpenGL 1.1 + GLU.

    import vornviewer as vv
    vv.open_gl_viewport()
    vv.set_station_point(10, -20, 8)
    with vv.recording(1):
        vv.draw_material(500, 100, 100)
        vv.draw_quad_strip([(0, 0, 0), (1, 0, 0), (0, 1, 0), (1, 1, 0)])
    vv.refresh_view()
    vv.run_message_loop()          # until the user closes the viewer

The library. It is loaded at the first call, from the file named by the
environment variable VORNVIEWER_LIBRARY if set (that file or an error),
else from libvornviewer.so.1 (VornViewer.dll on Windows) in this package's
folder, else through the system's loader. load_library(path) loads it
from a path of your choosing; library_path() tells which one is in use.
LibraryNotFoundError when none loads.

Errors. The library queues every error it reports. Each function of this
package calls its export, then empties the queue and raises the oldest
error as VornError, whose .code is one of NOTHING_OPEN, PLATFORM_ERROR,
WRONG_THREAD, INVALID_ARGUMENT and FILE_ERROR, .text the library's
description, and .more any further errors of the same call. Nothing was
done by a call that raised INVALID_ARGUMENT or WRONG_THREAD. Arguments that
cannot be converted raise TypeError or ValueError before the library is
called. set_error_callback(f) also has f(code, text) called as each error
is reported.

The raw exports. vornviewer.raw has every export under its C name with its
C prototype (raw.SetStationPoint(1, 2, 3), raw.DrawPolyLine(n, array,
high)); they raise nothing for the library's errors, which stay queued
(take_error() reads one; the next call of a wrapper raises them otherwise).

Exports newer than the loaded library. VornDeleteObject, VornGetVersion
and VornSaveFrame came with version 1.1. With an older library the package
still loads; version() and save_frame() then raise MissingExportError (a
NotImplementedError), has_export(name) asks beforehand, and delete_object()
uses DeleteObject instead.

Points. Where a primitive takes points, give a sequence of (x, y, z)
triples, a ctypes array of VornPoint3D, or a NumPy array of shape (n, 3);
one of dtype float64 in C order is passed in place, others are copied.
NumPy is optional. Counts default to the number of points given (at most
32767, the 16 bits the library reads); a count given explicitly goes to
the library unchanged. Faces take three or four corners and pass them by
value.

Threads. Call everything on one thread, the one that opened the first
window (the GUI thread); other threads get VornError(WRONG_THREAD). The
library's error queue is one for the process: an error another thread's
call reports at the same moment may surface in this thread's call.

Message loop. The viewer paints and takes input only while events are
dispatched: process_messages() dispatches what is pending (or, with
seconds, keeps at it that long), run_message_loop() until every window of
the library is closed; a Qt or GLib loop of the host's own does it too.
"""
import types as _types

from ._host import (
    check,
    has_export,
    library_path,
    load_library,
    process_messages,
    run_message_loop,
    set_error_callback,
    take_error,
    take_errors,
    version,
)
from ._loader import ENVIRONMENT_VARIABLE
from ._primitives import (
    draw_cylinder,
    draw_disk,
    draw_face3,
    draw_face4,
    draw_line_test,
    draw_material,
    draw_partial_disk,
    draw_poly_line,
    draw_polygon,
    draw_quad_mesh,
    draw_quad_strip,
    draw_sphere,
)
from ._prototypes import VornErrorCallback, VornFace3, VornFace4, VornPoint3D
from ._raw import RawLibrary, raw
from ._viewer import (
    clear_all_objects,
    close_gl_viewport,
    close_toolbar,
    delete_object,
    end_object,
    get_object_used,
    open_gl_viewport,
    open_toolbar,
    recording,
    refresh_view,
    save_frame,
    set_background,
    set_draw_mode,
    set_station_point,
    set_view_angle,
    set_view_point,
    show_toolbar_dialog,
    start_object,
    viewport,
)
from .constants import *  # noqa: F401,F403 (the header's numbers)
from .errors import LibraryNotFoundError, MissingExportError, VornError

__version__ = "1.1.0"
# The public interface: every name above that is not a module.
__all__ = sorted(
    name
    for name, value in globals().items()
    if not name.startswith("_") and not isinstance(value, _types.ModuleType)
)
