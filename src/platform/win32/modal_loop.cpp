// The modal loop of our own windows.
#include "platform/win32/modal_loop.h"

#include "platform/win32/application.h"

#include <vector>

namespace vorn::platform {
namespace {

struct Disabling {
    HWND modal;
    std::vector<HWND> disabled;
};

BOOL CALLBACK DisableOne(HWND window, LPARAM context)
{
    auto *d = reinterpret_cast<Disabling *>(context);
    if (window != d->modal && IsWindowVisible(window) && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        d->disabled.push_back(window);
    }
    return TRUE;
}

// Enables the disabled windows again when the loop ends, however it ends.
class Reenabling {
  public:
    explicit Reenabling(Disabling &d) : m_d(d) {}
    ~Reenabling()
    {
        for (HWND w : m_d.disabled)
            if (IsWindow(w))
                EnableWindow(w, TRUE);
    }
    Reenabling(const Reenabling &) = delete;
    Reenabling &operator=(const Reenabling &) = delete;

  private:
    Disabling &m_d;
};

} // namespace

void RunModal(HWND window, HWND focus, const std::function<bool()> &done)
{
    Disabling disabling{window, {}};
    EnumThreadWindows(GetCurrentThreadId(), DisableOne, reinterpret_cast<LPARAM>(&disabling));
    const Reenabling reenabling(disabling);

    ShowWindow(window, SW_SHOWNORMAL);
    // Without a window manager nothing activates a new window for us.
    SetForegroundWindow(window);
    SetActiveWindow(window);
    SetFocus(focus != nullptr ? focus : window);

    while (!done() && WaitForAndDispatchMessage(window)) {
    }
}

} // namespace vorn::platform
