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

# Display-list compile modes for set_draw_mode.
COMPILE = 0x1300
COMPILE_AND_EXECUTE = 0x1301

# Polygon modes for the mode parameter of the polygon primitives.
POINT = 0x1B00
LINE = 0x1B01
FILL = 0x1B02

# Quadric orientations and draw styles.
GLU_OUTSIDE = 100020
GLU_INSIDE = 100021
GLU_POINT = 100010
GLU_LINE = 100011
GLU_FILL = 100012
GLU_SILHOUETTE = 100013

# The highest object id that the viewer draws.
MAX_OBJECT_ID = 30000
