// The posted sentinel of the waits on Win32: a message posted to a
// message-only window of the test's own, queued behind every message
// posted to this thread before it.
#include "support/waits.h"

#include <windows.h>

namespace {

constexpr UINT SentinelMessage = WM_APP + 0x5E;

LRESULT CALLBACK SentinelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == SentinelMessage) {
        *reinterpret_cast<bool *>(lParam) = true;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND SentinelWindow()
{
    static const HWND window = [] {
        WNDCLASSW type = {};
        type.lpfnWndProc = SentinelProcedure;
        type.hInstance = GetModuleHandleW(nullptr);
        type.lpszClassName = L"VornTestSentinel";
        RegisterClassW(&type);
        return CreateWindowExW(0, type.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               type.hInstance, nullptr);
    }();
    return window;
}

} // namespace

bool vorntest::PumpThroughPosted()
{
    bool handled = false;
    if (!PostMessageW(SentinelWindow(), SentinelMessage, 0, reinterpret_cast<LPARAM>(&handled)))
        return false;
    const bool done = PumpUntil([&] { return handled; });
    if (!done) {
        // Never leave the message pointing at this frame.
        MSG stale;
        while (
            PeekMessageW(&stale, SentinelWindow(), SentinelMessage, SentinelMessage, PM_REMOVE)) {
        }
    }
    return done;
}
