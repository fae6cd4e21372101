"""The C side of libvornviewer as ctypes sees it: the point and face structs,
the error callback type, and the result and parameter types of every export.
Without these, ctypes would pass doubles and structs in the wrong places."""
import ctypes
import os
from ctypes import POINTER, c_char_p, c_double, c_int, c_int32, c_uint8, c_uint32


class VornPoint3D(ctypes.Structure):
    """A point in world units: three doubles, 24 bytes, no gaps."""

    _fields_ = [("X", c_double), ("Y", c_double), ("Z", c_double)]

    def __iter__(self):
        return iter((self.X, self.Y, self.Z))

    def __repr__(self):
        return "VornPoint3D(%r, %r, %r)" % (self.X, self.Y, self.Z)


class VornFace3(ctypes.Structure):
    """The three corners of a face, passed by value."""

    _fields_ = [("P", VornPoint3D * 3)]


class VornFace4(ctypes.Structure):
    """The four corners of a face, passed by value."""

    _fields_ = [("P", VornPoint3D * 4)]


# The x86 Windows DLL is stdcall, its error callback included (on x64
# WINFUNCTYPE and CFUNCTYPE are the one convention).
if os.name == "nt":
    FUNCTION_TYPE = ctypes.WINFUNCTYPE
else:
    FUNCTION_TYPE = ctypes.CFUNCTYPE

VornErrorCallback = FUNCTION_TYPE(None, c_int, c_char_p)

# X, Y, Z, Angle, AxisX, AxisY, AxisZ: the placement every quadric starts with.
_PLACEMENT = [c_double] * 7
_POINTS = POINTER(VornPoint3D)

# name: (result type, parameter types), in the header's order.
PROTOTYPES = {
    # Host integration
    "VornProcessMessages": (None, []),
    "VornRunMessageLoop": (None, []),
    "VornGetError": (c_int, [POINTER(c_char_p)]),
    "VornSetErrorCallback": (VornErrorCallback, [VornErrorCallback]),
    "VornGetVersion": (None, [POINTER(c_int), POINTER(c_int), POINTER(c_int)]),
    # Viewer window
    "OpenGLViewport": (None, [c_int32]),
    "RefreshView": (None, []),
    "CloseGLViewPort": (None, []),
    "VornSaveFrame": (None, [c_char_p]),
    # Scene settings
    "SetViewAngle": (None, [c_double]),
    "SetStationPoint": (None, [c_double, c_double, c_double]),
    "SetViewPoint": (None, [c_double, c_double, c_double]),
    "SetDrawMode": (None, [c_uint32]),
    "SetBackground": (None, [c_uint32, c_uint32, c_uint32]),
    # Object lists
    "StartObject": (None, [c_int32]),
    "EndObject": (None, []),
    "DeleteObject": (None, [c_uint32]),
    "VornDeleteObject": (None, [c_uint32]),
    "GetObjectUsed": (c_uint8, [c_uint32]),
    "ClearAllObjects": (None, []),
    # Polygon primitives
    "DrawQuadMesh": (None, [c_int32, c_int32, c_int32, c_uint32, _POINTS, c_int32]),
    "DrawQuadStrip": (None, [c_int32, c_uint32, _POINTS, c_int32]),
    "DrawPolygon": (None, [c_int32, c_uint32, _POINTS, c_int32]),
    "DrawFace3": (None, [c_double, c_double, c_double, VornFace3, c_uint32]),
    "DrawFace4": (None, [c_double, c_double, c_double, VornFace4, c_uint32]),
    "DrawPolyLine": (None, [c_int32, _POINTS, c_int32]),
    "DrawLineTest": (None, [c_int32, POINTER(c_double), c_int32]),
    # Quadric primitives and material
    "DrawSphere": (None, _PLACEMENT + [c_double, c_int32, c_int32, c_uint32, c_uint32]),
    "DrawCylinder": (
        None,
        _PLACEMENT + [c_double, c_double, c_double, c_int32, c_int32, c_uint32, c_uint32],
    ),
    "DrawDisk": (None, _PLACEMENT + [c_double, c_double, c_int32, c_int32, c_uint32, c_uint32]),
    "DrawPartialDisk": (
        None,
        _PLACEMENT
        + [c_double, c_double, c_int32, c_int32, c_double, c_double, c_uint32, c_uint32],
    ),
    "DrawMaterial": (None, [c_int32, c_int32, c_int32]),
    # Report utilities toolbar
    "VornToolbarOne": (None, [c_int32]),
    "VornCloseToolbarOne": (None, []),
    "VornDialog": (None, []),
}

# Exports that libraries older than 1.1 do not have.
NEWER_EXPORTS = frozenset({"VornDeleteObject", "VornGetVersion", "VornSaveFrame"})
