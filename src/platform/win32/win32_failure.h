// Win32 failures as the library's Failure, carrying the system's own text.
//
// Helpers for the Win32 front-end files:
//   SystemErrorText(code)        FormatMessageW's text for an error code, UTF-8
//   Win32Failure(call, code)     Failure(VORN_PLATFORM_ERROR, "<call> failed:
//                                <system text> (error <code>)")
//   ThrowLastWin32Error(call)    throws Win32Failure(call, GetLastError())
//   CheckWin32(result, call)     returns result, or throws the last error when
//                                it is zero / null (BOOL, HWND, HDC, ATOM, ...)
// Limits: call them right after the failing call, before anything else can
// change the thread's last error. System DLLs: kernel32.
#pragma once

#include "platform/failure.h"

#include <windows.h>

#include <string>

namespace vorn::platform {

std::string SystemErrorText(DWORD code);

Failure Win32Failure(const char *call, DWORD code);

[[noreturn]] void ThrowLastWin32Error(const char *call);

template <typename Result> Result CheckWin32(Result result, const char *call)
{
    if (!result)
        ThrowLastWin32Error(call);
    return result;
}

} // namespace vorn::platform
