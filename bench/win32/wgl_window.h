// A plain Win32 window with a WGL context, as a minimal program makes one:
// its own class with CS_OWNDC, DefWindowProcW for every message, one pixel
// format set on its DC, one context made current. The raw oracle of the
// frame benchmark and the plain program of the start-up benchmark open it.
#pragma once

#include <windows.h>

#include <string>

namespace bench {

struct WglWindow {
    HWND Window = nullptr;
    HDC Dc = nullptr;
    HGLRC Context = nullptr;
};

// The viewer's request: double-buffered RGBA, 24 colour and 32 depth bits,
// drawn to a window.
PIXELFORMATDESCRIPTOR ViewerFormatRequest();

// The outer rectangle of an overlapped window whose client area is
// width x height with its upper left corner at (x, y) on the screen.
RECT OuterForClient(int x, int y, int width, int height);

// Shows a window of the outer rectangle `outer` with ShowWindow's `show`
// (SW_SHOWNORMAL activates it as a program's main window; the oracle shows
// its own with SW_SHOWNOACTIVATE, leaving the viewer active), sets pixel
// format `format` on its DC (0: ChoosePixelFormat of the viewer's request)
// and makes a new context current on it. Empty, or what failed.
std::string OpenWglWindow(const wchar_t *title, const RECT &outer, int show, int format,
                          WglWindow &out);

// Takes and dispatches every pending message, as a raw loop does.
void DispatchPending();

} // namespace bench
