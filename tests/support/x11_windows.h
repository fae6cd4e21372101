// One window of the viewer's as the X server knows it, for tests that must
// tell the newest viewer from older ones of the same title (X11 only).
#pragma once

namespace hosttest {

// The X window the current GL context draws to: after OpenGLViewport, the
// newest viewer's.
unsigned long CurrentViewerWindow();
// A window manager's close (WM_DELETE_WINDOW) and a user's resize of that
// one window; both have reached the server when they return.
void SendUserCloseTo(unsigned long window);
void ResizeWindowTo(unsigned long window, int width, int height);

// Sends the first window titled title a window manager's ping
// (_NET_WM_PING) and runs the library's loop until its answer reaches the
// root window: every event the server queued for that window before the
// ping has been handled. Then runs the loop through a posted sentinel, for
// what those events posted. False when no answer came.
bool PumpThroughWindowEvents(const char *title);

} // namespace hosttest
