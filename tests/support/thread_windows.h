// Windows tests: finding a thread's own top-level window of a class (tests
// run in parallel, so FindWindowW could return another program's window),
// and what a host's own message loop would see next on this thread.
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

// True when the host's loop would now take WM_QUIT with this exit code off
// the queue (after dispatching whatever comes before it).
inline bool HostSeesQuit(WPARAM expectedCode)
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            return message.wParam == expectedCode;
        DispatchMessageW(&message);
    }
    return false;
}

} // namespace vorn::test
