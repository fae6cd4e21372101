// SendInput from a script thread, with the two ways of knowing when the GUI
// thread has handled it: waiting for what the script expects to see while
// the main thread pumps, or counting the key-up and button-up messages it
// takes off its queue through a message hook.
#include "support/win32/input_driver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace vorn::test {
namespace {

std::atomic<long> handledUps{0};
// The key-ups and left-button-ups RunWhilePumping's script has sent.
std::atomic<long> sentUps{0};

LRESULT CALLBACK CountUps(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        const auto *msg = reinterpret_cast<const MSG *>(lParam);
        if (msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP || msg->message == WM_LBUTTONUP)
            ++handledUps;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

INPUT KeyInput(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = WORD(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT CharInput(wchar_t ch, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = WORD(ch);
    input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

// A move of the pointer to a screen point, as the mouse makes it.
INPUT MoveInput(POINT to)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    // Rounded up, so the system's (d x size) >> 16 gives the pixel back.
    input.mi.dx = LONG((to.x * 65536LL + width - 1) / width);
    input.mi.dy = LONG((to.y * 65536LL + height - 1) / height);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

// A press or release of a mouse button (MOUSEEVENTF_LEFTDOWN and the like).
INPUT ButtonInput(DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

INPUT ButtonInput(bool up)
{
    return ButtonInput(DWORD(up ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN));
}

POINT OnScreen(HWND control, POINT point)
{
    ClientToScreen(control, &point);
    return point;
}

BOOL CALLBACK LongestStatic(HWND child, LPARAM context)
{
    auto *text = reinterpret_cast<std::wstring *>(context);
    wchar_t name[16] = {};
    GetClassNameW(child, name, 16);
    if (lstrcmpiW(name, L"Static") == 0) {
        std::wstring candidate = WindowText(child);
        if (candidate.size() > text->size())
            *text = candidate;
    }
    return TRUE;
}

void Send(std::vector<INPUT> inputs)
{
    for (const INPUT &input : inputs)
        if ((input.type == INPUT_KEYBOARD && (input.ki.dwFlags & KEYEVENTF_KEYUP)) ||
            (input.type == INPUT_MOUSE && (input.mi.dwFlags & MOUSEEVENTF_LEFTUP)))
            ++sentUps;
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    // Let Wine's input thread hand them out before the next step looks.
    Sleep(50);
}

std::string Narrow(const std::wstring &text)
{
    std::string out;
    for (wchar_t c : text)
        out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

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

struct Search {
    const wchar_t *className;
    const wchar_t *title;
    HWND except;
    HWND found;
};

BOOL CALLBACK MatchThread(HWND window, LPARAM context)
{
    auto *search = reinterpret_cast<Search *>(context);
    if (!IsWindowVisible(window) || ClassOf(window) != search->className)
        return TRUE;
    search->found = window;
    return FALSE;
}

BOOL CALLBACK MatchOwn(HWND window, LPARAM context)
{
    auto *s = reinterpret_cast<Search *>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (window == s->except || process != GetCurrentProcessId() || !IsWindowVisible(window) ||
        ClassOf(window) != s->className || (s->title != nullptr && WindowText(window) != s->title))
        return TRUE;
    s->found = window;
    return FALSE;
}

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
    for (int round = 0; round < 20; ++round) {
        std::vector<HWND> stray;
        EnumWindows(CollectStray, reinterpret_cast<LPARAM>(&stray));
        if (stray.empty())
            return;
        for (HWND window : stray) {
            ADD_FAILURE() << "left open: " << Narrow(ClassOf(window)) << " \""
                          << Narrow(WindowText(window)) << "\" " << Narrow(AllChildTexts(window));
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
    HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, CountUps, nullptr, GetCurrentThreadId());
    EXPECT_NE(hook, nullptr);
    handledUps = 0;
    sentUps = 0;
    std::atomic<bool> finished{false};
    std::thread driver([&] {
        script();
        CloseStrayWindows();
        finished = true;
    });
    while (!finished) {
        DispatchPending();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
    driver.join();
    DispatchPending();
    if (hook != nullptr)
        UnhookWindowsHookEx(hook);
}

bool InputHandled(HWND window)
{
    const long sent = sentUps.load();
    const bool taken = WaitUntil([&] { return handledUps.load() >= sent; });
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, PatienceMs(), &answer) != 0 &&
           taken;
}

void MoveTo(int x, int y)
{
    Send({MoveInput(POINT{x, y})});
}

void ClickAt(int x, int y, int button)
{
    const DWORD down = button == VK_RBUTTON   ? MOUSEEVENTF_RIGHTDOWN
                       : button == VK_MBUTTON ? MOUSEEVENTF_MIDDLEDOWN
                                              : MOUSEEVENTF_LEFTDOWN;
    const DWORD up = button == VK_RBUTTON   ? MOUSEEVENTF_RIGHTUP
                     : button == VK_MBUTTON ? MOUSEEVENTF_MIDDLEUP
                                            : MOUSEEVENTF_LEFTUP;
    Send({MoveInput(POINT{x, y}), ButtonInput(down), ButtonInput(up)});
}

void Press(WORD key)
{
    Send({KeyInput(key, false), KeyInput(key, true)});
}

void PressWithCtrl(WORD key)
{
    Send({KeyInput(VK_CONTROL, false), KeyInput(key, false), KeyInput(key, true),
          KeyInput(VK_CONTROL, true)});
}

void PressWithAlt(WORD key)
{
    Send({KeyInput(VK_MENU, false), KeyInput(key, false), KeyInput(key, true),
          KeyInput(VK_MENU, true)});
}

void Type(const std::wstring &text)
{
    std::vector<INPUT> inputs;
    for (wchar_t c : text) {
        inputs.push_back(CharInput(c, false));
        inputs.push_back(CharInput(c, true));
    }
    Send(inputs);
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
    return WaitUntil([&] { return GetForegroundWindow() == window; });
}

std::wstring WindowText(HWND window)
{
    const int n = GetWindowTextLengthW(window);
    std::wstring text(n + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), n + 1));
    return text;
}

std::wstring ClassOf(HWND window)
{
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
    name = name.substr(name.find_last_of(L"\\/") + 1);
    return name.substr(0, name.find_last_of(L'.'));
}

HWND FindChild(HWND parent, const wchar_t *className, const wchar_t *text)
{
    Search s{className, text, nullptr, nullptr};
    EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

std::wstring ClipboardText()
{
    std::wstring text;
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *chars = static_cast<const wchar_t *>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

HWND FindThreadWindow(DWORD thread, const wchar_t *className)
{
    Search search{className, nullptr, nullptr, nullptr};
    EnumThreadWindows(thread, MatchThread, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool WaitHidden(HWND window)
{
    return WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); });
}

int PositionOf(HWND bar)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    GetScrollInfo(bar, SB_CTL, &info);
    return info.nPos;
}

void InputSession::Settle(long target, HWND boxBefore)
{
    // Input that closes the window may leave the rest of it to a loop that
    // no longer runs: a closed window has settled. Input that brings up a
    // message box has too: the box disables the window, and Windows drops
    // the input still queued for it.
    const auto closed = [&] { return !IsWindow(m_window) || !IsWindowVisible(m_window); };
    const auto boxed = [&] {
        HWND box = FindThreadWindow(m_guiThread, L"#32770");
        return box != nullptr && box != boxBefore;
    };
    // A box the input closed: what is left of the input died with it.
    const auto unboxed = [&] { return boxBefore != nullptr && !IsWindow(boxBefore); };
    EXPECT_TRUE(WaitUntil([&] {
        return handledUps.load() >= target || closed() || boxed() || unboxed();
    })) << "the GUI thread did not take the input: "
        << handledUps.load() << " of " << target;
    if (closed())
        return;
    DWORD_PTR result = 0;
    SendMessageTimeoutW(m_window, WM_NULL, 0, 0, SMTO_NORMAL, PatienceMs(), &result);
}

void InputSession::Send(const std::vector<INPUT> &inputs, int ups)
{
    const long target = handledUps.load() + ups;
    HWND box = FindThreadWindow(m_guiThread, L"#32770");
    std::vector<INPUT> copy = inputs;
    ASSERT_EQ(SendInput(UINT(copy.size()), copy.data(), sizeof(INPUT)), copy.size());
    Settle(target, box);
}

void InputSession::Key(WORD key, std::initializer_list<WORD> modifiers)
{
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers)
        inputs.push_back(KeyInput(modifier, false));
    inputs.push_back(KeyInput(key, false));
    inputs.push_back(KeyInput(key, true));
    for (auto it = modifiers.end(); it != modifiers.begin();)
        inputs.push_back(KeyInput(*--it, true));
    Send(inputs, int(inputs.size() / 2));
}

void InputSession::Type(const std::wstring &text)
{
    for (wchar_t ch : text) {
        Send({CharInput(ch, false), CharInput(ch, true)}, 1);
        CloseBox();
    }
}

void InputSession::SelectAll()
{
    Key(VK_HOME);
    Key(VK_END, {VK_SHIFT});
}

void InputSession::PlacePointer(POINT at)
{
    // Under Wine the X server reports the pointer back to the GUI thread
    // later; a report still on its way can move it back. Placed again until
    // it stays where it was put across a round trip through the GUI thread.
    const bool placed = WaitUntil([&] {
        SetCursorPos(at.x, at.y);
        for (int i = 0; i < 3; ++i) {
            Sleep(30);
            DWORD_PTR result = 0;
            SendMessageTimeoutW(m_window, WM_NULL, 0, 0, SMTO_NORMAL, PatienceMs(), &result);
            POINT now{};
            GetCursorPos(&now);
            if (now.x != at.x || now.y != at.y)
                return false;
        }
        return true;
    });
    EXPECT_TRUE(placed) << "the pointer did not stay at " << at.x << ", " << at.y;
}

void InputSession::Click(HWND control, POINT point)
{
    PlacePointer(OnScreen(control, point));
    Send({ButtonInput(false), ButtonInput(true)}, 1);
}

void InputSession::Click(HWND control)
{
    RECT rect{};
    GetClientRect(control, &rect);
    Click(control, POINT{rect.right / 2, rect.bottom / 2});
}

void InputSession::Paste(const std::wstring &text)
{
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    ASSERT_NE(memory, nullptr);
    memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    Key('V', {VK_CONTROL});
}

void InputSession::TabTo(HWND control)
{
    // Tab, not a click: the dialog manager's walk is certain where a click
    // depends on where the pointer is reported.
    for (int i = 0; i < 32 && Focus() != control; ++i)
        Key(VK_TAB);
    EXPECT_EQ(Focus(), control) << "Tab never reached control " << GetDlgCtrlID(control);
}

void InputSession::Retype(HWND edit, const std::wstring &text)
{
    TabTo(edit);
    SelectAll();
    if (text.empty()) {
        Key(VK_DELETE);
        CloseBox();
    }
    Type(text);
}

void InputSession::Drag(HWND control, POINT from, POINT to)
{
    const POINT start = OnScreen(control, from), end = OnScreen(control, to);
    PlacePointer(start);
    // Through the middle, so the control sees moves while the button is down.
    const POINT middle{(start.x + end.x) / 2, (start.y + end.y) / 2};
    Send({ButtonInput(false), MoveInput(middle), MoveInput(end), ButtonInput(true)}, 1);
}

HWND InputSession::Focus() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(m_guiThread, &info);
    return info.hwndFocus;
}

bool InputSession::WaitForFocus(HWND window) const
{
    return WaitUntil([&] { return Focus() == window; });
}

bool InputSession::CloseBox()
{
    HWND box = FindThreadWindow(m_guiThread, L"#32770");
    if (box == nullptr)
        return false;
    SeenBox seen{WindowText(box), {}};
    EnumChildWindows(box, LongestStatic, reinterpret_cast<LPARAM>(&seen.text));
    m_boxes.push_back(seen);
    // The box holds the focus with OK as its default button.
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == box; }));
    Key(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); })) << "the box did not close";
    // Until the handler that showed it has returned, its window has no focus.
    DWORD_PTR result = 0;
    SendMessageTimeoutW(m_window, WM_NULL, 0, 0, SMTO_NORMAL, PatienceMs(), &result);
    return true;
}

InputDriver::InputDriver()
{
    m_hook = SetWindowsHookExW(WH_GETMESSAGE, CountUps, nullptr, GetCurrentThreadId());
    EXPECT_NE(m_hook, nullptr);
}

InputDriver::~InputDriver()
{
    if (m_hook != nullptr)
        UnhookWindowsHookEx(m_hook);
}

bool InputDriver::Run(const std::function<void()> &show, const wchar_t *className,
                      const std::function<HWND(HWND)> &focus,
                      const std::function<void(InputSession &)> &script)
{
    const DWORD gui = GetCurrentThreadId();
    bool ran = false;
    std::thread driver([&] {
        HWND window = nullptr;
        const bool shown = WaitUntil([&] {
            window = FindThreadWindow(gui, className);
            return window != nullptr && GetForegroundWindow() == window;
        });
        if (!shown) {
            ADD_FAILURE() << "no window became the foreground window";
            return;
        }
        InputSession session(window, gui);
        HWND expected = focus(window);
        if (!session.WaitForFocus(expected)) {
            ADD_FAILURE() << "the window never had the keyboard focus in the control expected";
        } else {
            ran = true;
            script(session);
        }
        if (IsWindow(window))
            PostMessageW(window, WM_CLOSE, 0, 0);
    });
    show();
    driver.join();
    return ran;
}

} // namespace vorn::test
