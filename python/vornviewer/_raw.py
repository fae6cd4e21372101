"""The exports as plain ctypes functions with their prototypes set, bound on
first use so that a library without the newer exports still loads."""
import threading

from . import _loader
from ._prototypes import PROTOTYPES
from .errors import MissingExportError


class RawLibrary:
    """libvornviewer's exports under their C names: raw.SetStationPoint(1, 2, 3).

    The library is loaded at the first call (see load()). These functions
    behave exactly as in C: they raise nothing for the library's errors,
    which stay queued for VornGetError. An export that the loaded library
    lacks raises MissingExportError when looked up; has() asks first.
    """

    def __init__(self):
        self._lock = threading.Lock()
        self._library = None
        self._path = None
        self._functions = {}

    def load(self, path=None):
        """Loads the library now: from path, or from the first place of
        VORNVIEWER_LIBRARY, the package folder and the system loader that
        loads. Loading again replaces the functions bound so far."""
        library, found = _loader.load(path)
        with self._lock:
            self._library, self._path = library, found
            self._functions = {}
        return found

    @property
    def path(self):
        """The file or name the library was loaded from (loads it first)."""
        self.library()
        return self._path

    def library(self):
        """The ctypes library object (loads it first)."""
        with self._lock:
            if self._library is None:
                self._library, self._path = _loader.load()
            return self._library

    def has(self, name):
        """Whether the loaded library has the export name."""
        try:
            self.function(name)
        except MissingExportError:
            return False
        return True

    def function(self, name):
        """The export name with its prototype set."""
        function = self._functions.get(name)
        if function is not None:
            return function
        if name not in PROTOTYPES:
            raise AttributeError("libvornviewer has no export named %r" % name)
        library = self.library()
        try:
            # Indexing makes a function object of our own: one that another
            # user of the same library object changed would not be.
            function = library[name]
        except AttributeError:
            raise MissingExportError(name, self._path) from None
        function.restype, function.argtypes = PROTOTYPES[name]
        self._functions[name] = function
        return function

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        return self.function(name)

    def __dir__(self):
        return sorted(set(super().__dir__()) | set(PROTOTYPES))


raw = RawLibrary()
