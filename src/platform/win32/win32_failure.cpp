// Turns a Win32 error code into the system's message text and a Failure.
// System DLLs: kernel32.
#include "platform/win32/win32_failure.h"

#include "platform/win32/wide_text.h"
#include "vornviewer.h"

namespace vorn::platform {

std::string SystemErrorText(DWORD code)
{
    wchar_t *buffer = nullptr;
    DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    if (length == 0 || buffer == nullptr)
        return "unknown system error";
    std::wstring text(buffer, length);
    LocalFree(buffer);
    // The system's texts end in a line break.
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
        text.pop_back();
    return WideToUtf8(text);
}

Failure Win32Failure(const char *call, DWORD code)
{
    return Failure(VORN_PLATFORM_ERROR, std::string(call) + " failed: " + SystemErrorText(code) +
                                            " (error " + std::to_string(code) + ")");
}

void ThrowLastWin32Error(const char *call)
{
    DWORD code = GetLastError();
    throw Win32Failure(call, code);
}

} // namespace vorn::platform
