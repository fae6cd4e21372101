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

// x11_ping.h's sentinel through the first window titled title.
bool PumpThroughWindowEvents(const char *title);

} // namespace hosttest
