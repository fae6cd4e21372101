// Windows tests: finding a thread's own top-level window of a class. Tests
// run in parallel, so FindWindowW could return another program's window.
#pragma once

#include <windows.h>

namespace vorn::test {

struct ThreadWindowSearch {
    const wchar_t *className;
    HWND found;
};

inline BOOL CALLBACK MatchThreadWindow(HWND window, LPARAM context)
{
    auto *search = reinterpret_cast<ThreadWindowSearch *>(context);
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    if (lstrcmpW(name, search->className) != 0)
        return TRUE;
    search->found = window;
    return FALSE;
}

// The first top-level window of thread whose class is className, or null.
inline HWND ThreadWindowOfClass(DWORD thread, const wchar_t *className)
{
    ThreadWindowSearch search{className, nullptr};
    EnumThreadWindows(thread, MatchThreadWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace vorn::test
