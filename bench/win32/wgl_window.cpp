// The plain WGL window of the Windows benchmarks. System DLLs: user32,
// gdi32, opengl32.
#include "win32/wgl_window.h"

namespace bench {
namespace {

const wchar_t ClassName[] = L"VornBenchRawWgl";

// The static's initialiser runs on the first call only, and its result is kept: later windows
// reuse the class, and a failed registration is reported again without another try.
bool RegisterOnce()
{
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        // With CS_OWNDC the window keeps one DC for its whole life, so the DC stored in WglWindow
        // stays usable for every later SwapBuffers.
        wc.style = CS_OWNDC;
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        wc.lpszClassName = ClassName;
        return RegisterClassExW(&wc) != 0;
    }();
    return registered;
}

} // namespace

PIXELFORMATDESCRIPTOR ViewerFormatRequest()
{
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 24;
    pfd.cDepthBits = 32;
    pfd.iLayerType = PFD_MAIN_PLANE;
    return pfd;
}

RECT OuterForClient(int x, int y, int width, int height)
{
    // Starts as the client area, so x = 100 and width = 640 give right = 740; the call below then
    // moves the edges outward by the frame and caption, without a menu.
    RECT r{x, y, x + width, y + height};
    AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
    return r;
}

std::string OpenWglWindow(const wchar_t *title, const RECT &outer, int show, int format,
                          WglWindow &out)
{
    if (!RegisterOnce())
        return "RegisterClassExW failed";
    // Handles go into `out` as they are made, so after a later failure the caller still holds what
    // exists; WglOracle's destructor relies on this.
    out.Window = CreateWindowExW(0, ClassName, title, WS_OVERLAPPEDWINDOW, outer.left, outer.top,
                                 outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    if (out.Window == nullptr)
        return "CreateWindowExW failed";
    ShowWindow(out.Window, show);
    out.Dc = GetDC(out.Window);
    PIXELFORMATDESCRIPTOR pfd = ViewerFormatRequest();
    if (format == 0)
        format = ChoosePixelFormat(out.Dc, &pfd);
    else
        DescribePixelFormat(out.Dc, format, sizeof pfd, &pfd);
    // The format must be set before wglCreateContext, and Windows lets a window's pixel format be
    // set only once.
    if (format == 0 || !SetPixelFormat(out.Dc, format, &pfd))
        return "no pixel format " + std::to_string(format);
    out.Context = wglCreateContext(out.Dc);
    if (out.Context == nullptr || !wglMakeCurrent(out.Dc, out.Context))
        return "no WGL context";
    return std::string();
}

void DispatchPending()
{
    MSG message;
    // PeekMessageW returns zero on an empty queue instead of waiting, so a frame loop is not
    // blocked here.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace bench
