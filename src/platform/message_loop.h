// The GUI-thread rule and the library's own message pump, as the exports
// see them on every platform.
#pragma once

namespace vorn::platform {

// True on the GUI thread: the thread of the library's first window (or of
// the host's Qt application); before that, every thread.
bool IsGuiThread();

// True where the toolkit can show a form: on Qt when a widgets
// application exists (a QGuiApplication alone has no widgets); always on
// Win32.
bool FormsCanShow();

// Dispatches every pending message of the library's windows, including the
// deferred destruction of closed windows, and returns.
void ProcessMessages();

// Dispatches messages until no library window is open.
void RunMessageLoop();

// True when no user can close a window: a run without any display
// (VORNVIEWER_HEADLESS=1 on Qt; never on Win32). Only the library's own
// closes reach its windows then.
bool NoUserCanClose();

// Throws Failure(VORN_PLATFORM_ERROR) when no user can close a window: the
// calls that would wait for one (VornDialog, VornRunMessageLoop with a
// window open) fail there instead of waiting forever.
void RefuseWithoutUser();

} // namespace vorn::platform
