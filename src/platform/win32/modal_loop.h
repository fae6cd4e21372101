// The modal show of our own windows: the thread's other windows disabled,
// a local message loop until the window says it is done, then the windows
// enabled again.
//
// Implements: EnumThreadWindows / EnableWindow around a loop of
// WaitForAndDispatchMessage with IsDialogMessageW for Tab, Enter and Esc.
// A WM_QUIT taken off the queue ends the loop and is posted again, so the
// host's own loop ends too. Limits: windows of other threads stay enabled.
// System DLLs: user32.
#pragma once

#include <windows.h>

#include <functional>

namespace vorn::platform {

// Shows window, brings it to the front with the keyboard focus in focus
// (or in window itself when null) and dispatches messages until done()
// is true or WM_QUIT arrives. The windows it disabled are enabled again
// before it returns, so activation goes back to them; the caller then
// hides or destroys window.
void RunModal(HWND window, HWND focus, const std::function<bool()> &done);

} // namespace vorn::platform
