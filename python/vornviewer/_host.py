"""The host's side of the library: turning queued errors into VornError,
the error callback, the message pump and the version."""
import ctypes
import time

from ._prototypes import VornErrorCallback
from ._raw import raw
from .errors import VornError

# The library's queue is small and bounded; this only guards against a
# library that never reports an empty queue.
_MOST_ERRORS_READ = 1024


def _decode(text):
    return text.decode("utf-8", "replace") if text else ""


def take_error():
    """Takes the oldest queued error off the library's queue: (code, text),
    or None when the queue is empty. Raises nothing."""
    text = ctypes.c_char_p()
    code = raw.VornGetError(ctypes.byref(text))
    if code == 0:
        return None
    return code, _decode(text.value)


def take_errors():
    """Takes every queued error: a list of (code, text), oldest first."""
    errors = []
    while len(errors) < _MOST_ERRORS_READ:
        error = take_error()
        if error is None:
            break
        errors.append(error)
    return errors


def check():
    """Empties the library's error queue and raises the oldest error in it
    as VornError (the others in its .more); returns when it was empty."""
    errors = take_errors()
    if errors:
        code, text = errors[0]
        raise VornError(code, text, errors[1:])


def call(name, *arguments):
    """Calls the export name, then raises what it reported (see check())."""
    result = raw.function(name)(*arguments)
    check()
    return result


# The ctypes wrapper of the callback set through set_error_callback: the
# library holds only its address, so it must outlive its use.
_installed = None
_installed_function = None


def set_error_callback(function):
    """Has the library call function(code, text) for every error as it is
    reported (None for no callback), and returns the previous callback.

    The callback runs inside the failing call, before that call raises its
    VornError; it must not raise (ctypes would print the exception and
    carry on). Errors still queue, and the wrappers still raise them.
    """
    global _installed, _installed_function
    if function is None:
        wrapper = VornErrorCallback()
    else:
        def wrapper_function(code, text):
            function(code, _decode(text))

        wrapper = VornErrorCallback(wrapper_function)
    previous = raw.VornSetErrorCallback(wrapper)
    previous_address = ctypes.cast(previous, ctypes.c_void_p).value
    if _installed is not None and previous_address == ctypes.cast(_installed, ctypes.c_void_p).value:
        previous = _installed_function
    elif not previous_address:
        previous = None
    _installed, _installed_function = (None, None) if function is None else (wrapper, function)
    return previous


def process_messages(seconds=0.0):
    """Dispatches every pending event of the library's windows (paints,
    input, closes) and returns. With seconds > 0 it keeps doing so, with
    short sleeps between, for about that long: time for a paint to happen.
    Raises VornError (VORN_WRONG_THREAD off the GUI thread)."""
    end = time.monotonic() + seconds
    while True:
        call("VornProcessMessages")
        if time.monotonic() >= end:
            return
        time.sleep(0.002)


def run_message_loop():
    """Dispatches events, waiting for them, until no window of the library
    is open any more. Raises VornError (VORN_WRONG_THREAD)."""
    call("VornRunMessageLoop")


def version():
    """The loaded library's version as (major, minor, patch). Raises
    MissingExportError for a library older than 1.1, which cannot tell."""
    parts = [ctypes.c_int(), ctypes.c_int(), ctypes.c_int()]
    call("VornGetVersion", *(ctypes.byref(p) for p in parts))
    return tuple(p.value for p in parts)


def has_export(name):
    """Whether the loaded library has the export name (such as
    "VornSaveFrame"); loads the library first."""
    return raw.has(name)


def library_path():
    """The file or name libvornviewer was loaded from; loads it first."""
    return raw.path


def load_library(path=None):
    """Loads libvornviewer now, from path or from the first of:
    $VORNVIEWER_LIBRARY, a copy in the package folder, the system loader.
    Returns the path or name it was loaded from. Raises
    LibraryNotFoundError."""
    return raw.load(path)
