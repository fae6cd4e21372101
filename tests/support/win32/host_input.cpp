// SendInput, window lookup and focus for the Win32 GUI tests.
#include "support/win32/host_input.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace vorn::test {
namespace {

// Lets a script thread operate this process's windows while the main thread dispatches their
// messages. RunWhilePumping ties the two together with an atomic flag; the input functions build
// INPUT records and inject them through Send, and the lookup functions enumerate windows through
// callbacks that fill a Search. Injection does not wait for the result, so scripts follow it with
// WaitUntil or a function built on it.
std::string Narrow(const std::wstring &text)
{
    std::string out;
    for (wchar_t c : text)
        out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

// The brackets keep empty texts visible: children reading "OK" and "" give "[OK][]".
BOOL CALLBACK AppendChildText(HWND window, LPARAM context)
{
    *reinterpret_cast<std::wstring *>(context) += L"[" + WindowText(window) + L"]";
    return TRUE;
}

std::wstring AllChildTexts(HWND window)
{
    std::wstring texts;
    EnumChildWindows(window, AppendChildText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

// One SendInput call inserts the whole batch in order, with no other input between its events.
void Send(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    // Let Wine's input thread hand them out before the next step looks.
    Sleep(50);
}

INPUT Key(WORD key, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT Mouse(DWORD flags, int x = 0, int y = 0)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        // Normalised to 0..65535 across the screen, rounded up so the
        // system's truncation lands on the pixel asked for.
        const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
        // With w = 1920, x = 100 gives 3414, and 3414 * 1920 / 65536 truncates back to 100;
        // rounding down would give 3413 and land on pixel 99.
        input.mi.dx = (x * 65536 + w - 1) / w;
        input.mi.dy = (y * 65536 + h - 1) / h;
    }
    return input;
}

// The criteria and result of one enumeration. A null title matches any text, and found stays null
// unless a callback matches; MatchChild does not look at except.
struct Search {
    const wchar_t *className;
    const wchar_t *title;
    HWND except;
    HWND found;
};

BOOL CALLBACK MatchOwn(HWND window, LPARAM context)
{
    auto *s = reinterpret_cast<Search *>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // The text is compared last because reading it sends a message to the window's thread; other
    // processes' windows are ruled out before that.
    if (window == s->except || process != GetCurrentProcessId() || !IsWindowVisible(window) ||
        ClassOf(window) != s->className || (s->title != nullptr && WindowText(window) != s->title))
        return TRUE;
    s->found = window;
    return FALSE;
}

// Visibility is not checked, unlike in MatchOwn, so hidden children match too.
BOOL CALLBACK MatchChild(HWND window, LPARAM context)
{
    auto *s = reinterpret_cast<Search *>(context);
    if (ClassOf(window) != s->className || (s->title != nullptr && WindowText(window) != s->title))
        return TRUE;
    s->found = window;
    return FALSE;
}

// The host's own loop, as a Win32 host runs one.
void DispatchPending()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // Posts the WM_CHAR for a key press, which this same loop then picks up; without it edit
        // controls would get no characters from virtual keys.
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

BOOL CALLBACK CollectStray(HWND window, LPARAM context)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
        ClassOf(window) != L"TfrmVornOpenGL")
        reinterpret_cast<std::vector<HWND> *>(context)->push_back(window);
    return TRUE;
}

// A script that stopped early can leave a menu, dialog or box open, whose
// modal loop would keep the main thread from ever returning: each is
// reported as a failure and closed.
void CloseStrayWindows()
{
    // Closing one window can uncover another, so each round enumerates afresh. A window that is
    // still open is reported again, and after 20 rounds the function gives up.
    for (int round = 0; round < 20; ++round) {
        std::vector<HWND> stray;
        EnumWindows(CollectStray, reinterpret_cast<LPARAM>(&stray));
        if (stray.empty())
            return;
        for (HWND window : stray) {
            ADD_FAILURE() << "left open: " << Narrow(ClassOf(window)) << " \""
                          << Narrow(WindowText(window)) << "\" " << Narrow(AllChildTexts(window));
            // An open menu is left with Escape; other windows get a posted WM_CLOSE, which does
            // not block this thread.
            if (ClassOf(window) == L"#32768")
                Press(VK_ESCAPE);
            else
                PostMessageW(window, WM_CLOSE, 0, 0);
        }
        Sleep(300);
    }
}

} // namespace

void RunWhilePumping(const std::function<void()> &script)
{
    std::atomic<bool> finished{false};
    std::thread driver([&] {
        script();
        // Must come before finished is set: the main thread may be inside a modal loop under
        // DispatchPending and cannot test the flag until that loop ends.
        CloseStrayWindows();
        finished = true;
    });
    while (!finished) {
        DispatchPending();
        // Setting finished wakes nobody, so the wait is capped at 20 ms to have the flag looked at
        // again.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    driver.join();
    DispatchPending();
}

void PumpFor(DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    // Dispatches at least once, even for 0 milliseconds. The unsigned difference stays right when
    // the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32.
    do {
        DispatchPending();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (GetTickCount() - start < milliseconds);
}

void MoveTo(int x, int y)
{
    Send({Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y)});
}

void ClickAt(int x, int y, int button)
{
    // Any value other than VK_RBUTTON or VK_MBUTTON counts as the left button.
    const DWORD down = button == VK_RBUTTON   ? MOUSEEVENTF_RIGHTDOWN
                       : button == VK_MBUTTON ? MOUSEEVENTF_MIDDLEDOWN
                                              : MOUSEEVENTF_LEFTDOWN;
    const DWORD up = button == VK_RBUTTON   ? MOUSEEVENTF_RIGHTUP
                     : button == VK_MBUTTON ? MOUSEEVENTF_MIDDLEUP
                                            : MOUSEEVENTF_LEFTUP;
    Send({Mouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y), Mouse(down), Mouse(up)});
}

void Press(WORD key)
{
    Send({Key(key, false), Key(key, true)});
}

void PressWithCtrl(WORD key)
{
    Send({Key(VK_CONTROL, false), Key(key, false), Key(key, true), Key(VK_CONTROL, true)});
}

void PressWithAlt(WORD key)
{
    Send({Key(VK_MENU, false), Key(key, false), Key(key, true), Key(VK_MENU, true)});
}

void Type(const std::wstring &text)
{
    std::vector<INPUT> inputs;
    for (wchar_t c : text) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        // Each UTF-16 unit is sent as itself, independent of the keyboard layout; a character
        // outside the BMP takes two units.
        input.ki.wScan = c;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        inputs.push_back(input);
        input.ki.dwFlags |= KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    Send(inputs);
}

// Tests the predicate before the clock, so a condition already true succeeds at once. It sleeps
// without dispatching messages, so waiting for the main thread's work belongs on the script
// thread.
bool WaitUntil(const std::function<bool()> &predicate, DWORD timeout)
{
    const DWORD start = GetTickCount();
    while (!predicate()) {
        if (GetTickCount() - start > timeout)
            return false;
        Sleep(20);
    }
    return true;
}

HWND FindOwnWindow(const wchar_t *className, const wchar_t *title, HWND except)
{
    Search s{className, title, except, nullptr};
    EnumWindows(MatchOwn, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

HWND WaitForOwnWindow(const wchar_t *className, const wchar_t *title, HWND except)
{
    HWND found = nullptr;
    WaitUntil([&] { return (found = FindOwnWindow(className, title, except)) != nullptr; });
    return found;
}

bool FocusWindow(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    // Over the caption, where a move changes nothing in the window.
    MoveTo((r.left + r.right) / 2, r.top + 4);
    SetForegroundWindow(window);
    // The outcome is judged by polling the foreground window, not by SetForegroundWindow's return
    // value.
    return WaitUntil([&] { return GetForegroundWindow() == window; }, 5000);
}

std::wstring WindowText(HWND window)
{
    const int n = GetWindowTextLengthW(window);
    std::wstring text(n + 1, L'\0');
    // Cuts off the terminator and any slack: for "OK" the buffer holds 3 characters and shrinks to
    // 2. A failed read returns 0 and leaves an empty string.
    text.resize(GetWindowTextW(window, text.data(), n + 1));
    return text;
}

std::wstring ClassOf(HWND window)
{
    // Zeroed, so a window that is already gone yields an empty class name.
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

MessageBoxText CloseMessageBoxWithEnter(const wchar_t *title)
{
    HWND box = WaitForOwnWindow(L"#32770", title);
    if (box == nullptr) {
        ADD_FAILURE() << "no message box";
        return {};
    }
    // Read before Enter is pressed, since the text control is destroyed with the box.
    MessageBoxText text{WindowText(box), WindowText(GetDlgItem(box, 0xFFFF))};
    if (!FocusWindow(box)) {
        ADD_FAILURE() << "the message box took no focus";
        return {};
    }
    Press(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    return text;
}

std::wstring OwnProgramName()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name = path;
    // Without a separator npos + 1 wraps to 0 and keeps the whole name. Only the last extension is
    // dropped below: "a.test.exe" becomes "a.test".
    name = name.substr(name.find_last_of(L"\\/") + 1);
    return name.substr(0, name.find_last_of(L'.'));
}

HWND FindChild(HWND parent, const wchar_t *className, const wchar_t *text)
{
    Search s{className, text, nullptr, nullptr};
    // Enumerates nested descendants as well as direct children.
    EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

std::wstring ClipboardText()
{
    std::wstring text;
    // Opening fails while another window holds the clipboard, which looks the same to the caller
    // as no text.
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *chars = static_cast<const wchar_t *>(GlobalLock(data))) {
            // Copied while locked; the memory belongs to the clipboard and is not freed here.
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

} // namespace vorn::test
