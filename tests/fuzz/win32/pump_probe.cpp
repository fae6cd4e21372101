// How long one VornProcessMessages takes with many windows open, as a
// host under load sees it: VIEWERS viewers and toolbars opened, then ROUNDS
// times some of them closed by another program (WM_CLOSE posted), one more
// viewer opened, and the next pump timed. Not a test: CTest does not run it.
//
//   pump_probe [VIEWERS] [ROUNDS] [viewer|toolbar]
//   (under scripts/with-wine: wine pump_probe.exe); the last word closes only
//   windows of that kind, one a round, instead of one of each.
//
// Prints each round's pump and the open, and the longest pump.
#include <windows.h>

#include "vornviewer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Search {
    const wchar_t *className;
    std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM context)
{
    auto *search = reinterpret_cast<Search *>(context);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (IsWindowVisible(window) && lstrcmpW(name, search->className) == 0)
        search->found.push_back(window);
    return TRUE;
}

// The thread's visible windows of a class, the newest first.
std::vector<HWND> ThreadWindows(const wchar_t *className)
{
    Search search{className, {}};
    EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

DWORD Timed(void (*call)())
{
    const DWORD start = GetTickCount();
    call();
    return GetTickCount() - start;
}

} // namespace

int main(int argc, char **argv)
{
    const int viewers = argc > 1 ? std::atoi(argv[1]) : 20;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 10;
    const char *only = argc > 3 ? argv[3] : "";
    std::vector<const wchar_t *> closed;
    if (std::strcmp(only, "toolbar") != 0)
        closed.push_back(L"TfrmVornOpenGL");
    if (std::strcmp(only, "viewer") != 0)
        closed.push_back(L"TfrmAttrToolbar3");
    const DWORD setupStart = GetTickCount();
    for (int i = 0; i < viewers; ++i) {
        OpenGLViewport(0);
        VornToolbarOne(0);
        VornProcessMessages();
    }
    std::printf("pump_probe: %d viewers and %d toolbars opened in %lu ms\n", viewers, viewers,
                GetTickCount() - setupStart);
    DWORD longest = 0;
    for (int round = 0; round < rounds; ++round) {
        // Another program closes an older window of each kind chosen.
        std::size_t open = 0;
        for (const wchar_t *className : closed) {
            const std::vector<HWND> windows = ThreadWindows(className);
            open += windows.size();
            if (!windows.empty())
                PostMessageW(windows[windows.size() / 2], WM_CLOSE, 0, 0);
        }
        const DWORD opening = Timed([] { OpenGLViewport(0); });
        const DWORD toolbar = Timed([] { VornToolbarOne(0); });
        const DWORD pump = Timed([] { VornProcessMessages(); });
        const DWORD second = Timed([] { VornProcessMessages(); });
        longest = std::max({longest, pump, second});
        std::printf("round %d: %zu windows of the kinds closed; OpenGLViewport %lu ms, "
                    "VornToolbarOne %lu ms, pump %lu ms, next pump %lu ms\n",
                    round, open, opening, toolbar, pump, second);
        std::fflush(stdout);
    }
    std::printf("pump_probe: longest VornProcessMessages %lu ms\n", longest);
    return 0;
}
