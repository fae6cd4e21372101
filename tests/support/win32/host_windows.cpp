// The viewer's windows as Win32 shows them: found by title among the
// top-level windows of this process (or another), closed through the system menu's Close as a
// user does, measured by their outer bounds, resized and read back.
// System DLLs: user32, gdi32, opengl32.
#include "host_support.h"

#include <windows.h>

#include <GL/gl.h>

#include <string>
#include <vector>

namespace hosttest {
namespace {

struct Search {
    std::wstring title;
    DWORD owner;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectTitled(HWND window, LPARAM data)
{
    auto &s = *reinterpret_cast<Search *>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != s.owner)
        return TRUE;
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    if (s.title == text)
        s.found.push_back(window);
    return TRUE;
}

std::vector<HWND> TopLevelWindowsTitled(const char *title, int owner = 0)
{
    Search search;
    search.owner = owner != 0 ? static_cast<DWORD>(owner) : GetCurrentProcessId();
    const int length = MultiByteToWideChar(CP_UTF8, 0, title, -1, nullptr, 0);
    search.title.resize(static_cast<std::size_t>(length > 0 ? length - 1 : 0));
    MultiByteToWideChar(CP_UTF8, 0, title, -1, search.title.data(), length);
    EnumWindows(CollectTitled, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace

Size DrawableSize()
{
    RECT client{};
    GetClientRect(WindowFromDC(wglGetCurrentDC()), &client);
    return {client.right, client.bottom};
}

int SendUserClose(const char *title, int owner)
{
    // The close box and Alt+F4 both arrive as SC_CLOSE, which the default
    // window procedure turns into WM_CLOSE.
    const std::vector<HWND> windows = TopLevelWindowsTitled(title, owner);
    for (HWND window : windows)
        PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    return static_cast<int>(windows.size());
}

Geometry WindowGeometry(const char *title, int owner)
{
    Geometry g;
    const std::vector<HWND> windows = TopLevelWindowsTitled(title, owner);
    RECT outer{};
    if (!windows.empty() && GetWindowRect(windows.front(), &outer))
        g = {outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
    return g;
}

void ResizeWindow(const char *title, int width, int height)
{
    for (HWND window : TopLevelWindowsTitled(title))
        SetWindowPos(window, nullptr, 0, 0, width, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ExposeWindow(const char *title)
{
    for (HWND window : TopLevelWindowsTitled(title))
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

Rgb WindowPixel(const char *title, int x, int y, int owner)
{
    Rgb colour = {-1, -1, -1};
    const std::vector<HWND> windows = TopLevelWindowsTitled(title, owner);
    if (windows.empty())
        return colour;
    HDC dc = GetDC(windows.front());
    const COLORREF pixel = GetPixel(dc, x, y);
    ReleaseDC(windows.front(), dc);
    if (pixel != CLR_INVALID)
        colour = {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
    return colour;
}

} // namespace hosttest
