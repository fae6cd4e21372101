// Every event handler of our windows runs through RunEventHandler: a
// failure is shown in an error box and the window stays open, keeping
// whatever the handler stored before the failing step.
//
// Implements: the box with MessageBoxW (error icon, OK), modal to the
// thread's windows. Needs user32, kernel32.
#pragma once

#include <functional>
#include <string>

namespace vorn::platform {

// The host executable's file name without folder and extension, as the
// title of our boxes ("vornview" for C:\tools\vornview.exe).
std::wstring ApplicationTitle();

// The box: titled with ApplicationTitle(), the UTF-8 message followed by a
// full stop, an error icon and an OK button. Modal to every window of the
// thread; returns when closed.
void ShowErrorBox(const std::string &message);

// Runs handler; a std::exception escaping it is shown with ShowErrorBox
// and goes no further.
void RunEventHandler(const std::function<void()> &handler);

} // namespace vorn::platform
