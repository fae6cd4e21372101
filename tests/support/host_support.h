// Helpers for tests that act as a host of the shared library: pumping its
// message loop, reading errors and reading pixels back from the screen.
#pragma once

#include "vornviewer.h"
#include "waits.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hosttest {

// The waits of every test (waits.h), run on the library's own message loop.
using vorntest::PatienceMs;
using vorntest::PumpFor;
using vorntest::PumpThroughPosted;
using vorntest::PumpUntil;

// Drains the error queue; returns the codes in order.
struct Error {
    int code;
    std::string description;
};
std::vector<Error> TakeErrors();

using Rgb = std::array<int, 3>;
// The size of the client area of the viewer whose context is current: what
// the frame is shown in. The viewport may overhang it (it is the outer size,
// and on Windows the frame and caption take part of that).
struct Size {
    int width = 0, height = 0;
};
Size DrawableSize();
// The displayed colour at (x, y) of the viewer's client area, from the top
// left; the viewer's context must be current (it is after OpenGLViewport).
Rgb PixelAt(int x, int y);
bool Near(const Rgb &a, const Rgb &b, int tolerance = 2);

// The windows these act on are those of this process, or with owner given,
// those of the process with that id.
// Closes every top-level window titled title as a user does (on X11
// WM_DELETE_WINDOW as a window manager sends it, on Windows the system
// menu's SC_CLOSE); returns how many got it.
int SendUserClose(const char *title, int owner = 0);

// The screen position and outer size of the first top-level window titled
// title (all -1 when there is none), and a resize of it as a user's drag
// would do.
struct Geometry {
    int x = -1, y = -1, width = -1, height = -1;
};
Geometry WindowGeometry(const char *title, int owner = 0);
void ResizeWindow(const char *title, int width, int height);
// Makes the window system send that window an expose of its whole area, as
// when a window that covered it goes away.
void ExposeWindow(const char *title);
// The colour the screen shows at (x, y) of that window's client area, read
// from the window system itself (for windows that do not draw with GL, and
// on Windows for a resized viewer, whose back buffer Wine's swap leaves
// undefined).
Rgb WindowPixel(const char *title, int x, int y, int owner = 0);

// GL commands that fill the viewport with (r, g, b), unlit and over what is
// there (no depth test), whatever the camera; they go into the open object,
// or execute at once if none is.
void FillViewport(int r, int g, int b);

// Repaints the viewer and waits for the new frame, told apart from the last
// by its background, which alternates between two dark greys; Background
// is the colour it shows. Returns false when no new frame came.
class FrameWaiter {
  public:
    bool ShowFrame();
    Rgb Background{};

  private:
    bool m_flip = false;
};

// Opens a viewer and waits until it has shown its first frame.
void OpenViewerAndWait();
// Closes the viewer if one is open, ignoring the error when none is.
void CloseViewerQuietly();

} // namespace hosttest
