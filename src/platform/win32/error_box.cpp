// The error box of failures inside event handlers, on Win32.
#include "platform/win32/error_box.h"

#include "platform/win32/wide_text.h"

#include <windows.h>

namespace vorn::platform {

std::wstring ApplicationTitle()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/:");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos && dot > 0)
        name.resize(dot);
    return name;
}

void ShowErrorBox(const std::string &message)
{
    // No owner and task-modal: every window of the thread is disabled
    // while the box is up, as for our other modal windows.
    MessageBoxW(nullptr, Utf8ToWide(message + ".").c_str(), ApplicationTitle().c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

} // namespace vorn::platform
