"""The viewer window, the scene settings, the object lists, the frame file
and the report toolbar, each call raising the errors it reports."""
import contextlib
import os

from . import _points
from ._host import call
from ._raw import raw
from .constants import NOTHING_OPEN
from .errors import VornError


def open_gl_viewport(reserved=0):
    """OpenGLViewport: creates and shows the viewer window, makes its OpenGL
    context current and writes the default scene settings; settings made
    before are overwritten. Raises VornError (VORN_PLATFORM_ERROR when
    there is no display)."""
    call("OpenGLViewport", _points.integer(reserved))


def refresh_view():
    """RefreshView: asks for a repaint, which happens when messages are
    next processed."""
    call("RefreshView")


def close_gl_viewport():
    """CloseGLViewPort: closes the viewer with its context and objects.
    Raises VornError with code NOTHING_OPEN when no viewer is open."""
    call("CloseGLViewPort")


@contextlib.contextmanager
def viewport():
    """with viewport(): ... opens the viewer and closes it at the end, unless
    the user has closed it already."""
    open_gl_viewport()
    try:
        yield
    finally:
        try:
            close_gl_viewport()
        except VornError as error:
            if error.code != NOTHING_OPEN:
                raise


def set_view_angle(angle):
    """SetViewAngle: the vertical field of view in degrees. It reaches the
    picture when the projection is next rebuilt: after a resize of the
    viewer window or the camera editor, not after refresh_view alone. The
    first projection is built when a new window is first laid out: on Linux
    at the first dispatch of events after open_gl_viewport, so an angle set
    before then (right after open_gl_viewport too) shows in the first frame;
    on Windows inside open_gl_viewport, so an angle set after it shows after
    the next resize."""
    call("SetViewAngle", float(angle))


def set_station_point(x, y, z):
    """SetStationPoint: the camera's eye position in world units."""
    call("SetStationPoint", float(x), float(y), float(z))


def set_view_point(x, y, z):
    """SetViewPoint: the point the camera looks at (+Z is up)."""
    call("SetViewPoint", float(x), float(y), float(z))


def set_draw_mode(mode):
    """SetDrawMode: COMPILE or COMPILE_AND_EXECUTE, for objects whose
    recording starts afterwards."""
    call("SetDrawMode", _points.integer(mode))


def set_background(red, green, blue):
    """SetBackground: the background colour, 0 to 255 each (the low 8 bits
    are read)."""
    call("SetBackground", _points.integer(red), _points.integer(green), _points.integer(blue))


def start_object(object_id):
    """StartObject: opens object object_id (16-bit; 1 to 30000 are drawn)
    for recording the primitives that follow."""
    call("StartObject", _points.integer(object_id))


def end_object():
    """EndObject: closes the open object."""
    call("EndObject")


@contextlib.contextmanager
def recording(object_id):
    """with recording(7): ... records the primitives of the block into
    object 7, closing it even when the block raises."""
    start_object(object_id)
    try:
        yield
    finally:
        end_object()


def delete_object(object_id):
    """VornDeleteObject (DeleteObject in libraries without it): deletes the
    object whose 32-bit list name is object_id."""
    name = "VornDeleteObject" if raw.has("VornDeleteObject") else "DeleteObject"
    call(name, _points.integer(object_id))


def get_object_used(object_id):
    """GetObjectUsed: whether the 32-bit list name object_id holds an
    object (every id 1 to 30000 does right after the viewer opens)."""
    return bool(call("GetObjectUsed", _points.integer(object_id)))


def clear_all_objects():
    """ClearAllObjects: deletes the objects 1 to 30000."""
    call("ClearAllObjects")


def save_frame(path):
    """VornSaveFrame: renders the scene now and writes it to path: a PNG
    when the name ends in .png, else a BMP. Raises VornError (FILE_ERROR
    when the file cannot be written, NOTHING_OPEN without a viewer),
    MissingExportError with a library older than 1.1."""
    path = os.fspath(path)
    if isinstance(path, str):
        # surrogateescape gives back the bytes of a name that came from the
        # file system undecoded.
        path = path.encode("utf-8", "surrogateescape")
    if b"\0" in path:
        raise ValueError("a file name holds no NUL character: %r" % (path,))
    call("VornSaveFrame", path)


def open_toolbar(value=0):
    """VornToolbarOne: opens a report utilities toolbar modeless."""
    call("VornToolbarOne", _points.integer(value))


def close_toolbar():
    """VornCloseToolbarOne: closes the toolbar open_toolbar opened last.
    Raises VornError with code NOTHING_OPEN when it is not open."""
    call("VornCloseToolbarOne")


def show_toolbar_dialog():
    """VornDialog: shows a toolbar modally and returns once the user has
    closed it."""
    call("VornDialog")

