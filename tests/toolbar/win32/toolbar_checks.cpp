// The Win32 toolbar tests' shared checks.
#include "toolbar_checks.h"

namespace toolbartest {
namespace {

// The button with this tag, at its place in the client area.
POINT ButtonPlace(HWND toolbar, int tag)
{
    RECT r = OuterRect(GetDlgItem(toolbar, tag));
    // The RECT's two corners go in as two POINTs, turning screen coordinates into the toolbar's
    // client coordinates.
    MapWindowPoints(HWND_DESKTOP, toolbar, reinterpret_cast<POINT *>(&r), 2);
    return {r.left, r.top};
}

} // namespace

std::wstring ClassOf(HWND window)
{
    // Zeroed, so a failed GetClassNameW yields an empty name; a longer name is cut to 63
    // characters.
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

RECT OuterRect(HWND window)
{
    // If the call fails, as for a destroyed window, the zeros stay and OuterSize gives 0 x 0.
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

SIZE OuterSize(HWND window)
{
    const RECT r = OuterRect(window);
    return {r.right - r.left, r.bottom - r.top};
}

::testing::AssertionResult HasRows(HWND toolbar, int perRow)
{
    for (int i = 0; i < 10; ++i) {
        const POINT at = ButtonPlace(toolbar, i + 1);
        // With 6 to a row, i = 7 is tag 8, expected at 33, 33; the first misplaced button ends the
        // check and is the one reported.
        if (at.x != 33 * (i % perRow) || at.y != 33 * (i / perRow))
            return ::testing::AssertionFailure() << "BitBtn" << i + 1 << " at " << at.x << ", "
                                                 << at.y << " for " << perRow << " to a row";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult HasOuterSize(HWND toolbar, int width, int height)
{
    const SIZE size = OuterSize(toolbar);
    if (size.cx == width && size.cy == height)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "outer size " << size.cx << " x " << size.cy;
}

} // namespace toolbartest
