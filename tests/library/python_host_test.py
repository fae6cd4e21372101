"""A Python host through ctypes: load the library, open the viewer, record
objects with arrays and faces passed from Python, pump, close."""
import ctypes
import sys


class Point(ctypes.Structure):
    _fields_ = [("X", ctypes.c_double), ("Y", ctypes.c_double), ("Z", ctypes.c_double)]


class Face3(ctypes.Structure):
    _fields_ = [("P", Point * 3)]


def main(path):
    vorn = ctypes.CDLL(path)
    vorn.VornGetError.argtypes = [ctypes.POINTER(ctypes.c_char_p)]
    vorn.GetObjectUsed.restype = ctypes.c_uint8
    vorn.GetObjectUsed.argtypes = [ctypes.c_uint32]
    vorn.SetStationPoint.argtypes = [ctypes.c_double] * 3
    vorn.DrawFace3.argtypes = [ctypes.c_double] * 3 + [Face3, ctypes.c_uint32]
    vorn.DrawPolyLine.argtypes = [ctypes.c_int32, ctypes.POINTER(Point), ctypes.c_int32]

    def error():
        text = ctypes.c_char_p()
        return vorn.VornGetError(ctypes.byref(text)), text.value

    vorn.OpenGLViewport(0)
    assert error()[0] == 0, "the viewer opens"
    vorn.SetStationPoint(10.0, 10.0, 10.0)
    vorn.StartObject(3)
    vorn.DrawFace3(0.0, 0.0, 0.0, Face3((Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0))), 0x1B02)
    line = (Point * 3)(Point(0, 0, 0), Point(1, 1, 0), Point(2, 0, 0))
    vorn.DrawPolyLine(3, line, 2)
    vorn.DrawPolyLine(4, line, 2)  # one point too many for the array
    vorn.EndObject()
    code, text = error()
    assert code == 4 and text, "the short array is refused: %r" % ((code, text),)
    for _ in range(20):
        vorn.VornProcessMessages()
    assert vorn.GetObjectUsed(3) == 1
    vorn.CloseGLViewPort()
    assert error()[0] == 0
    vorn.CloseGLViewPort()
    assert error()[0] == 1, "nothing open the second time"
    print("python host ok")


if __name__ == "__main__":
    main(sys.argv[1])
