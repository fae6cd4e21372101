"""Points, flat values and face corners from Python: sequences of triples,
ctypes arrays, or NumPy arrays (used in place when already laid out as the
library reads them). NumPy is optional."""
import ctypes
import operator

from ._prototypes import VornFace3, VornFace4, VornPoint3D

try:
    import numpy
except ImportError:
    numpy = None

_POINTS = ctypes.POINTER(VornPoint3D)
_VALUES = ctypes.POINTER(ctypes.c_double)


def _as_float64(array):
    """array itself when it is C-contiguous native float64, else a copy that is."""
    if array.dtype == numpy.float64 and array.flags.c_contiguous:
        return array
    return numpy.ascontiguousarray(array, dtype=numpy.float64)


def point_array(points):
    """(pointer, highest index, owner) for a parameter pair Points,
    PointsHigh. owner keeps the memory alive for the call. None gives a
    NULL array with highest index -1."""
    if points is None:
        return None, -1, None
    if isinstance(points, ctypes.Array) and points._type_ is VornPoint3D:
        return points, len(points) - 1, points
    if numpy is not None and isinstance(points, numpy.ndarray):
        if points.ndim != 2 or points.shape[1] != 3:
            raise ValueError("a NumPy array of points has shape (n, 3), not %r" % (points.shape,))
        array = _as_float64(points)
        return array.ctypes.data_as(_POINTS), len(array) - 1, array
    points = list(points)
    array = (VornPoint3D * len(points))()
    for index, point in enumerate(points):
        array[index] = _point(point, index)
    return array, len(points) - 1, array


def _point(point, index):
    coordinates = tuple(point)
    if len(coordinates) != 3:
        raise ValueError(
            "point %d has %d coordinates, not 3: %r" % (index, len(coordinates), point)
        )
    return VornPoint3D(*(float(c) for c in coordinates))


def value_array(values):
    """(pointer, highest index, owner) for a parameter pair Values,
    ValuesHigh: a flat run of doubles. A NumPy array of any shape is read
    in C order."""
    if values is None:
        return None, -1, None
    if isinstance(values, ctypes.Array) and values._type_ is ctypes.c_double:
        return values, len(values) - 1, values
    if numpy is not None and isinstance(values, numpy.ndarray):
        array = _as_float64(values).reshape(-1)
        return array.ctypes.data_as(_VALUES), len(array) - 1, array
    values = [float(v) for v in values]
    array = (ctypes.c_double * len(values))(*values)
    return array, len(values) - 1, array


def face(corners, count):
    """A VornFace3 (count 3) or VornFace4 (count 4) from count triples."""
    corners = list(corners)
    if len(corners) != count:
        raise ValueError("a face here has %d corners, not %d" % (count, len(corners)))
    result = (VornFace3 if count == 3 else VornFace4)()
    for index, corner in enumerate(corners):
        result.P[index] = _point(corner, index)
    return result


def triple(value, what):
    """Three floats from a sequence of three numbers."""
    values = tuple(value)
    if len(values) != 3:
        raise ValueError("%s has three coordinates, not %d: %r" % (what, len(values), value))
    return tuple(float(v) for v in values)


def integer(value):
    """An integer argument; NumPy integers pass, floats do not."""
    return operator.index(value)
