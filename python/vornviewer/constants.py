"""The numbers that cross libvornviewer's interface: error codes and the
OpenGL and GLU enumerations the exports take unchanged."""

# Error codes, as VornGetError and VornError.code give them.
NO_ERROR = 0
NOTHING_OPEN = 1
PLATFORM_ERROR = 2
WRONG_THREAD = 3
INVALID_ARGUMENT = 4
FILE_ERROR = 5

ERROR_NAMES = {
    NO_ERROR: "VORN_NO_ERROR",
    NOTHING_OPEN: "VORN_NOTHING_OPEN",
    PLATFORM_ERROR: "VORN_PLATFORM_ERROR",
    WRONG_THREAD: "VORN_WRONG_THREAD",
    INVALID_ARGUMENT: "VORN_INVALID_ARGUMENT",
    FILE_ERROR: "VORN_FILE_ERROR",
}


class _Named(int):
    """An enumeration value: the number itself, shown by its name where
    Python shows a default (help(), inspect.signature), as mode=FILL."""

    def __new__(cls, value, name):
        number = super().__new__(cls, value)
        number._name = name
        return number

    def __repr__(self):
        return self._name

    __str__ = int.__repr__

    def __reduce__(self):
        return (int, (int(self),))


# Display-list compile modes for set_draw_mode.
COMPILE = _Named(0x1300, "COMPILE")
COMPILE_AND_EXECUTE = _Named(0x1301, "COMPILE_AND_EXECUTE")

# Polygon modes for the mode parameter of the polygon primitives.
POINT = _Named(0x1B00, "POINT")
LINE = _Named(0x1B01, "LINE")
FILL = _Named(0x1B02, "FILL")

# Quadric orientations and draw styles.
GLU_OUTSIDE = _Named(100020, "GLU_OUTSIDE")
GLU_INSIDE = _Named(100021, "GLU_INSIDE")
GLU_POINT = _Named(100010, "GLU_POINT")
GLU_LINE = _Named(100011, "GLU_LINE")
GLU_FILL = _Named(100012, "GLU_FILL")
GLU_SILHOUETTE = _Named(100013, "GLU_SILHOUETTE")

# The highest object id that the viewer draws.
MAX_OBJECT_ID = 30000
