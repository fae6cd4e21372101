"""Finding and loading libvornviewer: the file named by VORNVIEWER_LIBRARY,
else a copy beside this package, else whatever the system's loader finds."""
import ctypes
import ctypes.util
import os

from .errors import LibraryNotFoundError

ENVIRONMENT_VARIABLE = "VORNVIEWER_LIBRARY"

if os.name == "nt":
    FILE_NAME = "VornViewer.dll"
    _LINK_NAME = "VornViewer"
    # stdcall exports: WinDLL makes the callee remove the arguments.
    _LIBRARY_TYPE = ctypes.WinDLL
else:
    FILE_NAME = "libvornviewer.so.1"
    _LINK_NAME = "vornviewer"
    _LIBRARY_TYPE = ctypes.CDLL

_PACKAGE_FOLDER = os.path.dirname(os.path.abspath(__file__))


def _system_names():
    found = ctypes.util.find_library(_LINK_NAME)
    # On Windows find_library gives the full path of a DLL on PATH, which the
    # loader no longer searches by itself; elsewhere the plain file name lets
    # the dynamic loader apply LD_LIBRARY_PATH, its cache and the run paths.
    if os.name == "nt":
        names = [found, FILE_NAME]
    else:
        names = [FILE_NAME, found]
    return [n for i, n in enumerate(names) if n and n not in names[:i]]


def candidates():
    """The places load() tries, in order, as (how, path) pairs."""
    explicit = os.environ.get(ENVIRONMENT_VARIABLE)
    if explicit:
        # A host that names its library gets that one or an error, never
        # some other copy that happens to be installed.
        return [(ENVIRONMENT_VARIABLE, explicit)]
    places = []
    beside = os.path.join(_PACKAGE_FOLDER, FILE_NAME)
    if os.path.exists(beside):
        places.append(("package folder", beside))
    places.extend(("system loader", name) for name in _system_names())
    return places


def load(path=None):
    """Loads the library from path, or from the first of candidates() that
    loads. Returns (library, path). Raises LibraryNotFoundError."""
    places = [("argument", os.fspath(path))] if path is not None else candidates()
    failures = []
    for how, place in places:
        try:
            return _LIBRARY_TYPE(place), place
        except OSError as error:
            failures.append("%s %s: %s" % (how, place, error))
    raise LibraryNotFoundError(
        "libvornviewer could not be loaded (set %s to its file). Tried: %s"
        % (ENVIRONMENT_VARIABLE, "; ".join(failures) or "nothing")
    )
