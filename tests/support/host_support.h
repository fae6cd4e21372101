// Helpers for tests that act as a host of the shared library: pumping its
// message loop, reading errors and reading pixels back from the screen.
#pragma once

#include "vornviewer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hosttest {

// Pumps the library's message loop for about ms milliseconds.
void PumpFor(int ms);
// Pumps until done() holds or timeoutMs has passed; returns done().
bool PumpUntil(const std::function<bool()> &done, int timeoutMs = 5000);

// Drains the error queue; returns the codes in order.
struct Error {
    int code;
    std::string description;
};
std::vector<Error> TakeErrors();

using Rgb = std::array<int, 3>;
// The displayed colour at (x, y) of the viewer's client area, from the top
// left; the viewer's context must be current (it is after OpenGLViewport).
Rgb PixelAt(int x, int y);
bool Near(const Rgb &a, const Rgb &b, int tolerance = 2);

// The windows these act on are those of this process, or with owner given,
// those of the process with that id.
// Sends WM_DELETE_WINDOW to every top-level window titled title, as a
// window manager does for a user's close; returns how many got it.
int SendUserClose(const char *title, int owner = 0);

// The screen position and size of the first top-level window titled title
// (all -1 when there is none), and a resize of it as a user's drag would do.
struct Geometry {
    int x = -1, y = -1, width = -1, height = -1;
};
Geometry WindowGeometry(const char *title, int owner = 0);
void ResizeWindow(const char *title, int width, int height);
// Makes the X server send that window an expose of its whole area, as when
// a window that covered it goes away.
void ExposeWindow(const char *title);
// The colour the X server shows at (x, y) of that window, read from the
// server itself (for windows that do not draw with GL).
Rgb WindowPixel(const char *title, int x, int y, int owner = 0);

// Opens a viewer and waits until it has shown its first frame.
void OpenViewerAndWait();
// Closes the viewer if one is open, ignoring the error when none is.
void CloseViewerQuietly();

} // namespace hosttest
