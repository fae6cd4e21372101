// The simple message box of the viewer's Image Info, About and Help: ours
// rather than MessageBoxW, which grows past the screen with a driver's long
// extension list and copies only a decorated form of its text.
//
// Implements: a top-level window of class "VornTextBox" with a read-only
// multi-line EDIT and an OK BUTTON, in the system's message font, shown
// through RunModal. Limits: the window class is registered on first use and
// stays registered while the library is loaded. Needs user32, gdi32.
#pragma once

#include <windows.h>

#include <string>

namespace vorn::platform {

// Shows the UTF-8 text, lines separated by "\n", titled with
// ApplicationTitle(), above owner (may be null). The box is as wide as the
// widest line and as tall as the text, at most two thirds of the work area
// each way: a longer line wraps and a taller text scrolls, so OK stays in
// reach. OK, Enter, Esc and the close box close it; Ctrl+C copies the whole
// text to the clipboard with Windows line ends ("\r\n"). Modal to every
// window of the thread; returns when closed.
void ShowTextBox(HWND owner, const std::string &text);

} // namespace vorn::platform
