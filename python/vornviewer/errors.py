"""The exceptions of the vornviewer package: a library error as VornError,
a library that cannot be loaded, and an export an older library lacks."""
from .constants import ERROR_NAMES


class VornError(Exception):
    """An error the library reported during a call.

    code: the library's error code (vornviewer.NOTHING_OPEN, ...).
    text: the library's description of it.
    more: further errors the same call reported, oldest first, as
    (code, text) pairs.
    """

    def __init__(self, code, text="", more=()):
        super().__init__(code, text)
        self.code = code
        self.text = text
        self.more = tuple(more)

    @property
    def name(self):
        """The code's name in the C header, such as "VORN_NOTHING_OPEN"."""
        return ERROR_NAMES.get(self.code, "error %d" % self.code)

    def __str__(self):
        if self.text:
            return "%s (%d): %s" % (self.name, self.code, self.text)
        return "%s (%d)" % (self.name, self.code)


class LibraryNotFoundError(OSError):
    """libvornviewer could not be loaded from any of the places tried."""


class MissingExportError(NotImplementedError):
    """The loaded library is older than an export the call needs.

    name: the export, such as "VornSaveFrame".
    path: the library that lacks it.
    """

    def __init__(self, name, path):
        super().__init__(
            "%s has no export %s: it needs a newer libvornviewer" % (path, name)
        )
        self.name = name
        self.path = path
