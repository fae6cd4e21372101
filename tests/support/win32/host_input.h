// Real input for tests of our windows under Wine: a second thread sends
// mouse and keyboard input with SendInput while the test's main thread sits
// in the host's loop or in a menu's or dialog's modal loop, as a user's
// input reaches a host.
//
// Keyboard focus without a window manager: on a bare Xvfb the X server's
// focus follows the pointer (PointerRoot), and Wine hands keys only to the
// window its X focus is in. Before typing into a window, FocusWindow moves
// the pointer into it with SendInput and makes it the foreground window;
// the key events then reach its focused control. SetForegroundWindow alone
// is not enough while the pointer rests over another window.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace vorn::test {

// Runs script on a second thread; meanwhile this thread dispatches
// messages as a host's own loop does (PeekMessageW / DispatchMessageW), so
// the modal loops the input opens run here. Returns when script has returned.
void RunWhilePumping(const std::function<void()> &script);

// Dispatches messages for a while on this thread, so paints and posted
// commands are done before a test looks at their results.
void PumpFor(DWORD milliseconds);

void MoveTo(int x, int y);
// A press and release of button (VK_LBUTTON, VK_RBUTTON, VK_MBUTTON) at
// screen point (x, y).
void ClickAt(int x, int y, int button);
void Press(WORD key);
// key pressed while Ctrl is held.
void PressWithCtrl(WORD key);
// key pressed while Alt is held: a mnemonic.
void PressWithAlt(WORD key);
void Type(const std::wstring &text);

// Polls predicate until it is true; false when it has not become true
// within timeout milliseconds (a guard against hanging, not a measurement).
bool WaitUntil(const std::function<bool()> &predicate, DWORD timeout = 10000);

// A visible top-level window of this process of class className (and with
// caption title, when given) other than except; null when there is none.
HWND FindOwnWindow(const wchar_t *className, const wchar_t *title = nullptr, HWND except = nullptr);
// Waits for FindOwnWindow; null when none appears.
HWND WaitForOwnWindow(const wchar_t *className, const wchar_t *title = nullptr,
                      HWND except = nullptr);

// Gives window the keyboard focus as described above; false when it does
// not become the foreground window.
bool FocusWindow(HWND window);

std::wstring WindowText(HWND window);
std::wstring ClassOf(HWND window);

// The executable's name without folder and extension.
std::wstring OwnProgramName();

// On the input thread: waits for a message box of this process (titled
// title, when given), reads its caption and text, and closes it with Enter.
// Fails the test, with both empty, when none appears or it takes no focus.
struct MessageBoxText {
    std::wstring title, message;
};
MessageBoxText CloseMessageBoxWithEnter(const wchar_t *title = nullptr);

// A child of parent of class className whose text is text (any text when
// null); null when none.
HWND FindChild(HWND parent, const wchar_t *className, const wchar_t *text = nullptr);

// CF_UNICODETEXT from the clipboard; empty when none.
std::wstring ClipboardText();

} // namespace vorn::test
