"""A PyQt6 host whose QApplication ends (del app) while the viewer and a
toolbar are open: every later call returns with an error instead of touching
Qt, no window opens until the host makes a new application, and with a new
one the viewer works again. Skipped (exit status 77) where PyQt6 is not
installed (Debian: python3-pyqt6)."""
import ctypes
import gc
import os
import sys
import tempfile

SKIPPED = 77


class Point(ctypes.Structure):
    _fields_ = [("X", ctypes.c_double), ("Y", ctypes.c_double), ("Z", ctypes.c_double)]


def main(path):
    try:
        from PyQt6.QtWidgets import QApplication
    except ImportError:
        print("skipped: PyQt6 is not installed (Debian package python3-pyqt6)")
        return SKIPPED

    vorn = ctypes.CDLL(path)
    vorn.VornGetError.argtypes = [ctypes.POINTER(ctypes.c_char_p)]
    vorn.GetObjectUsed.restype = ctypes.c_uint8
    vorn.GetObjectUsed.argtypes = [ctypes.c_uint32]
    vorn.VornSaveFrame.argtypes = [ctypes.c_char_p]
    vorn.DrawSphere.argtypes = [ctypes.c_double] * 8 + [ctypes.c_int32] * 2 + [ctypes.c_uint32] * 2

    def errors():
        found = []
        text = ctypes.c_char_p()
        while True:
            code = vorn.VornGetError(ctypes.byref(text))
            if code == 0:
                return found
            found.append((code, text.value.decode()))

    def pump(times=50):
        for _ in range(times):
            vorn.VornProcessMessages()

    app = QApplication(["pyqt6_application_end_test"])
    vorn.OpenGLViewport(0)
    vorn.VornToolbarOne(0)
    pump()
    assert errors() == [], "the viewer and the toolbar open in the host's application"
    assert vorn.GetObjectUsed(5) == 1
    del app
    gc.collect()

    target = os.path.join(tempfile.mkdtemp(), "frame.bmp")
    vorn.VornSaveFrame(target.encode())
    assert [c for c, _ in errors()] == [1], "the save finds no viewer"
    assert not os.path.exists(target)
    vorn.CloseGLViewPort()
    assert [c for c, _ in errors()] == [1]
    vorn.StartObject(1)
    vorn.DrawSphere(0, 0, 0, 0, 0, 0, 1, 800, 16, 8, 100020, 100012)
    vorn.EndObject()
    vorn.RefreshView()
    pump()
    assert errors() == []
    assert vorn.GetObjectUsed(5) == 0
    vorn.OpenGLViewport(0)
    found = errors()
    assert len(found) == 1 and found[0][0] == 2 and "application has ended" in found[0][1], found

    app = QApplication(["pyqt6_application_end_test"])
    vorn.OpenGLViewport(0)
    pump()
    assert errors() == [], "a new application of the host's is joined"
    assert vorn.GetObjectUsed(5) == 1
    vorn.CloseGLViewPort()
    assert errors() == []
    print("pyqt6 host ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
