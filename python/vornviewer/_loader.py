"""Finding and loading libvornviewer: the file named by VORNVIEWER_LIBRARY,
else a copy beside this package, else whatever the system's loader finds.
On Windows, the DLL of the interpreter's own architecture: a 32-bit Python
loads the x86 VornViewer.dll, a 64-bit one the x64 DLL."""
import ctypes
import ctypes.util
import os
import struct

from .errors import LibraryNotFoundError

ENVIRONMENT_VARIABLE = "VORNVIEWER_LIBRARY"

# The interpreter's architecture, as the Windows DLLs are named for it.
INTERPRETER_ARCHITECTURE = "x64" if struct.calcsize("P") == 8 else "x86"
# The package folder's copy for that architecture, as the Windows archives
# name theirs (win32, win64).
_ARCHITECTURE_FOLDER = {"x86": "win32", "x64": "win64"}[INTERPRETER_ARCHITECTURE]

if os.name == "nt":
    FILE_NAME = "VornViewer.dll"
    _LINK_NAME = "VornViewer"
    # stdcall exports on x86: WinDLL makes the callee remove the arguments
    # (on x64, with its one convention, WinDLL and CDLL are the same).
    _LIBRARY_TYPE = ctypes.WinDLL
else:
    FILE_NAME = "libvornviewer.so.1"
    _LINK_NAME = "vornviewer"
    _LIBRARY_TYPE = ctypes.CDLL

_PACKAGE_FOLDER = os.path.dirname(os.path.abspath(__file__))


_PE_MACHINES = {0x014C: "x86", 0x8664: "x64"}


def dll_architecture(path):
    """The architecture of the Windows image at path: "x86" (PE32, i386),
    "x64" (PE32+, x86-64), another machine's number in hex, or None when the
    file cannot be read as a PE image."""
    try:
        with open(path, "rb") as image:
            dos = image.read(64)
            if len(dos) < 64 or dos[:2] != b"MZ":
                return None
            image.seek(struct.unpack_from("<I", dos, 0x3C)[0])
            header = image.read(6)
    except OSError:
        return None
    if len(header) < 6 or header[:4] != b"PE\0\0":
        return None
    machine = struct.unpack_from("<H", header, 4)[0]
    return _PE_MACHINES.get(machine, "0x%04X" % machine)


def architecture_mismatch(path):
    """Why the DLL at path cannot load into this interpreter, or None: a
    process loads only a DLL of its own architecture, and Windows says no
    more than "not a valid Win32 application"."""
    found = dll_architecture(path)
    if found is None or found == INTERPRETER_ARCHITECTURE:
        return None
    return "it is an %s DLL and this Python is %s-bit: use the %s VornViewer.dll" % (
        found, "64" if INTERPRETER_ARCHITECTURE == "x64" else "32", INTERPRETER_ARCHITECTURE)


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
    folders = [_PACKAGE_FOLDER]
    if os.name == "nt":
        folders.insert(0, os.path.join(_PACKAGE_FOLDER, _ARCHITECTURE_FOLDER))
    for folder in folders:
        beside = os.path.join(folder, FILE_NAME)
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
        mismatch = architecture_mismatch(place) if os.name == "nt" else None
        if mismatch:
            failures.append("%s %s: %s" % (how, place, mismatch))
            continue
        try:
            return _LIBRARY_TYPE(place), place
        except OSError as error:
            failures.append("%s %s: %s" % (how, place, error))
    raise LibraryNotFoundError(
        "libvornviewer could not be loaded (set %s to its file). Tried: %s"
        % (ENVIRONMENT_VARIABLE, "; ".join(failures) or "nothing")
    )
