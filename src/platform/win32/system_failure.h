// Failed Win32 calls as the library's Failure, in one message format: a
// sentence of what could not be done, a full stop, and the system's own
// text for the error code (FormatMessageW), without its closing full stop
// since the error box adds one:
//   "Cannot create file \"C:\\out\\frame.bmp\". Access is denied"
//   "CreateWindowExW failed. Invalid window handle"
// A code the system has no text for reads "System error <code>".
// Limits: take the code right after the failing call, before anything else
// can change the thread's last error. System DLLs: kernel32.
#pragma once

#include "platform/failure.h"

#include <windows.h>

#include <string>

namespace vorn::platform {

// FormatMessageW's text for code in UTF-8, with no line break or closing
// full stop.
std::string SystemErrorText(DWORD code);

// Failure(VORN_PLATFORM_ERROR, "<call> failed. <system text>").
Failure Win32Failure(const char *call, DWORD code);

// Throws Win32Failure(call, GetLastError()).
[[noreturn]] void ThrowLastWin32Error(const char *call);

// Returns result, or throws the last error when it is zero or null (BOOL,
// HWND, HDC, ATOM, ...).
template <typename Result> Result CheckWin32(Result result, const char *call)
{
    if (!result)
        ThrowLastWin32Error(call);
    return result;
}

// Throws Failure(VORN_PLATFORM_ERROR, "<what>"), for a failure the system
// has no error code for.
[[noreturn]] void ThrowPlatformFailure(const std::string &what);

// Throws Failure(VORN_PLATFORM_ERROR, "<what>. <system text>").
[[noreturn]] void ThrowPlatformFailure(const std::string &what, DWORD error);

// Throws Failure(VORN_FILE_ERROR, "<what> \"<path>\". <system text>");
// path in UTF-8.
[[noreturn]] void ThrowFileFailure(const std::string &what, const std::string &path, DWORD error);
// The same with a reason of our own where the system's text would mislead.
[[noreturn]] void ThrowFileFailure(const std::string &what, const std::string &path,
                                   const std::string &reason);

} // namespace vorn::platform
