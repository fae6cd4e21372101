"""Closes a window as its user would, through the X server: sends the close
request (WM_DELETE_WINDOW) to every window titled TITLE that process PID
made. Waits for one to appear, up to SECONDS. Exits 0 once one was asked.

Usage: close_window_as_user.py TITLE PID [SECONDS]"""
import ctypes
import sys
import time
from ctypes import POINTER, byref, c_char_p, c_int, c_long, c_uint, c_ulong, c_void_p

x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = c_void_p
x.XOpenDisplay.argtypes = [c_char_p]
x.XDefaultRootWindow.restype = c_ulong
x.XDefaultRootWindow.argtypes = [c_void_p]
x.XInternAtom.restype = c_ulong
x.XInternAtom.argtypes = [c_void_p, c_char_p, c_int]
x.XQueryTree.argtypes = [c_void_p, c_ulong, POINTER(c_ulong), POINTER(c_ulong),
                         POINTER(POINTER(c_ulong)), POINTER(c_uint)]
x.XFetchName.argtypes = [c_void_p, c_ulong, POINTER(c_void_p)]
x.XGetWindowProperty.argtypes = [c_void_p, c_ulong, c_ulong, c_long, c_long, c_int, c_ulong,
                                 POINTER(c_ulong), POINTER(c_int), POINTER(c_ulong),
                                 POINTER(c_ulong), POINTER(c_void_p)]
x.XSendEvent.argtypes = [c_void_p, c_ulong, c_int, c_long, c_void_p]
x.XFree.argtypes = [c_void_p]
x.XSync.argtypes = [c_void_p, c_int]
x.XCloseDisplay.argtypes = [c_void_p]

XA_CARDINAL = 6
CLIENT_MESSAGE = 33

# Windows of other clients may vanish while the tree is walked.
IGNORE_ERRORS = ctypes.CFUNCTYPE(c_int, c_void_p, c_void_p)(lambda display, error: 0)
x.XSetErrorHandler.argtypes = [c_void_p]
x.XSetErrorHandler(ctypes.cast(IGNORE_ERRORS, c_void_p))


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int),
                ("display", c_void_p), ("window", c_ulong), ("message_type", c_ulong),
                ("format", c_int), ("l", c_long * 5)]


class Event(ctypes.Union):
    # XEvent is 24 longs whatever its kind.
    _fields_ = [("xclient", ClientMessage), ("pad", c_long * 24)]


def name_of(display, window):
    text = c_void_p()
    if not x.XFetchName(display, window, byref(text)) or not text.value:
        return None
    name = ctypes.string_at(text.value).decode("utf-8", "replace")
    x.XFree(text)
    return name


def pid_of(display, window, atom):
    kind, size, items, left, data = c_ulong(), c_int(), c_ulong(), c_ulong(), c_void_p()
    if x.XGetWindowProperty(display, window, atom, 0, 1, 0, XA_CARDINAL, byref(kind), byref(size),
                            byref(items), byref(left), byref(data)) != 0 or not data.value:
        return None
    pid = ctypes.cast(data, POINTER(c_ulong))[0] if items.value == 1 else None
    x.XFree(data)
    return pid


def windows(display, window):
    yield window
    root, parent, children, count = c_ulong(), c_ulong(), POINTER(c_ulong)(), c_uint()
    if x.XQueryTree(display, window, byref(root), byref(parent), byref(children), byref(count)):
        found = [children[i] for i in range(count.value)]
        if children:
            x.XFree(children)
        for child in found:
            yield from windows(display, child)


def ask_to_close(title, pid):
    display = x.XOpenDisplay(None)
    if not display:
        return 0
    pid_atom = x.XInternAtom(display, b"_NET_WM_PID", 0)
    protocols = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    close = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    asked = 0
    for window in windows(display, x.XDefaultRootWindow(display)):
        if name_of(display, window) == title and pid_of(display, window, pid_atom) == pid:
            event = Event()
            event.xclient.type = CLIENT_MESSAGE
            event.xclient.window = window
            event.xclient.message_type = protocols
            event.xclient.format = 32
            event.xclient.l[0] = close
            x.XSendEvent(display, window, 0, 0, byref(event))
            asked += 1
    x.XSync(display, 0)
    x.XCloseDisplay(display)
    return asked


def main(title, pid, seconds="30"):
    end = time.monotonic() + float(seconds)
    while time.monotonic() < end:
        if ask_to_close(title, int(pid)):
            return 0
        time.sleep(0.05)
    print("no window %r of process %s" % (title, pid))
    return 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
