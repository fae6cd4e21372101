// Real keyboard and mouse input for GUI tests under Wine: a script on a
// second thread sends SendInput events while the GUI thread sits in the
// host's loop or in a menu's, dialog's or window's modal loop.
//
// Two ways to drive it. RunWhilePumping and the free functions below: the
// test's main thread dispatches messages as a host's own loop does, and the
// script waits for what it expects to see (WaitUntil). InputDriver: the
// script's every key and click waits until the GUI thread has handled it.
//
// For RunWhilePumping, keyboard focus on a bare Xvfb: the X server's focus
// follows the pointer (PointerRoot), and Wine hands keys only to the window
// its X focus is in. Before typing into a window, FocusWindow moves the
// pointer into it with SendInput and makes it the foreground window; the
// key events then reach its focused control. SetForegroundWindow alone is
// not enough while the pointer rests over another window.
//
// For InputDriver, keyboard focus without a window manager: nothing
// activates a new top-level window for us, so the window under test must
// make itself the foreground window (SetForegroundWindow, SetActiveWindow,
// then SetFocus on the control, as the library's modal loop does). Input
// from SendInput then goes to that thread's focus window. Before the first
// key the driver waits until GetForegroundWindow() is the window and
// GetGUIThreadInfo() of the GUI thread names the expected focus control;
// only then is input sent. The pointer is placed with SetCursorPos before a
// click; the X server reports it back to the GUI thread later, and a report
// still on its way can move it back, so it is placed again until it stays
// across a round trip through the GUI thread.
//
// Knowing when input is handled: a WH_GETMESSAGE hook on the GUI thread
// counts the key-up and button-up messages it takes off its queue (in any
// loop, nested ones included). After sending, the script waits for that
// count, then sends WM_NULL to the window, which returns only once the GUI
// thread has finished dispatching and is back in a message loop.
//
// Needs user32. Not part of the library.
#pragma once

#include "support/waits.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace vorn::test {

// Runs script on a second thread; meanwhile this thread dispatches
// messages as a host's own loop does (PeekMessageW / DispatchMessageW), so
// the modal loops the input opens run here. Returns when script has returned.
void RunWhilePumping(const std::function<void()> &script);
// On RunWhilePumping's script thread: waits until the GUI thread has taken
// every key-up and left-button-up the script sent off its queue, then for a
// round trip through it (WM_NULL sent to window, answered once the thread is
// back in a message loop): what a check that the input did nothing waits
// for. False when the input never arrived.
bool InputHandled(HWND window);

// The waits of every test (support/waits.h): PumpUntil and PumpFor run
// the program's event loop on this thread; WaitUntil only polls, for the
// script thread.
using vorntest::PatienceMs;
using vorntest::PumpFor;
using vorntest::PumpThroughPosted;
using vorntest::PumpUntil;
using vorntest::WaitUntil;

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

// --- InputDriver: every input waits until the GUI thread has handled it.

// A message box the GUI thread showed, as the script saw it before closing it.
struct SeenBox {
    std::wstring title;
    std::wstring text;
};

class InputSession {
  public:
    HWND Window() const { return m_window; }

    // Presses and releases key, with modifiers (VK_CONTROL, VK_SHIFT,
    // VK_MENU) held around it; waits until handled.
    void Key(WORD key, std::initializer_list<WORD> modifiers = {});
    // Types text one character at a time; after each, an error box that came
    // up is recorded in Boxes() and closed with Return.
    void Type(const std::wstring &text);
    // Selects all of the focused edit box's text (Home, Shift+End).
    void SelectAll();
    // A left click at point of control's client area, or at its centre.
    void Click(HWND control, POINT point);
    void Click(HWND control);
    // Replaces the focused edit box's selection in one step, as a paste
    // does: text onto the clipboard, then Ctrl+V.
    void Paste(const std::wstring &text);
    // Presses Tab until control has the focus.
    void TabTo(HWND control);
    // Tabs to edit, selects its text and types text over it (an empty text:
    // Delete).
    void Retype(HWND edit, const std::wstring &text);
    // Presses the left button at from, moves to to, releases (client points).
    void Drag(HWND control, POINT from, POINT to);

    // The GUI thread's keyboard focus.
    HWND Focus() const;
    // Waits until focus is window; false when it never is.
    bool WaitForFocus(HWND window) const;
    // Closes a message box of the GUI thread if one is up, recording it.
    bool CloseBox();
    // Every box closed so far.
    const std::vector<SeenBox> &Boxes() const { return m_boxes; }

  private:
    friend class InputDriver;
    InputSession(HWND window, DWORD guiThread) : m_window(window), m_guiThread(guiThread) {}
    void Send(const std::vector<INPUT> &inputs, int ups);
    void PlacePointer(POINT at);
    // Waits until target key-ups and button-ups are handled, the window has
    // closed, a message box other than boxBefore has come up, or boxBefore
    // has closed.
    void Settle(long target, HWND boxBefore = nullptr);
    HWND m_window;
    DWORD m_guiThread;
    std::vector<SeenBox> m_boxes;
};

class InputDriver {
  public:
    // On the GUI thread.
    InputDriver();
    ~InputDriver();
    InputDriver(const InputDriver &) = delete;
    InputDriver &operator=(const InputDriver &) = delete;

    // Calls show on this thread; once a visible top-level window of
    // className is the foreground window with the focus in the control
    // focus(window) names, runs script on a second thread. A window the
    // script leaves open is closed (WM_CLOSE) so show returns. Returns
    // whether the script ran.
    bool Run(const std::function<void()> &show, const wchar_t *className,
             const std::function<HWND(HWND)> &focus,
             const std::function<void(InputSession &)> &script);

  private:
    HHOOK m_hook = nullptr;
};

// A top-level window of the calling process's GUI thread with this class,
// visible; nullptr if none.
HWND FindThreadWindow(DWORD thread, const wchar_t *className);

// Waits until window is hidden or gone; false when it stays shown.
bool WaitHidden(HWND window);

// A scroll bar control's position, from any thread.
int PositionOf(HWND bar);

} // namespace vorn::test
