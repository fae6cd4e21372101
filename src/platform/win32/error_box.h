// The Win32 error box of the library's default exception handler
// (platform/event_handler.h) and the title of the library's boxes.
//
// Implements: the box with MessageBoxW (error icon, OK), modal to the
// thread's windows. Needs user32, kernel32.
#pragma once

#include "platform/event_handler.h"

#include <string>

namespace vorn::platform {

// The host executable's file name without folder and extension, as the
// title of our boxes ("vornview" for C:\tools\vornview.exe).
std::wstring ApplicationTitle();

// ShowErrorBox (event_handler.h) titles its box with ApplicationTitle() and
// is modal to every window of the thread.

} // namespace vorn::platform
