// SendInput from a script thread, synchronised with the GUI thread through
// a message hook that counts the key-up and button-up messages it handles.
#include "support/win32/input_driver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace wintest {
namespace {

// Long enough for a slow Wine start; reaching it is a failure, never a
// measurement.
constexpr DWORD PatienceMs = 20000;

std::atomic<long> handledUps{0};

LRESULT CALLBACK CountUps(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        const auto *msg = reinterpret_cast<const MSG *>(lParam);
        if (msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP || msg->message == WM_LBUTTONUP)
            ++handledUps;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

template <class Condition> bool WaitFor(Condition condition)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > PatienceMs)
            return false;
        Sleep(5);
    }
    return true;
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

INPUT ButtonInput(bool up)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = up ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN;
    return input;
}

POINT OnScreen(HWND control, POINT point)
{
    ClientToScreen(control, &point);
    return point;
}

struct Search {
    const wchar_t *className;
    HWND found;
};

BOOL CALLBACK Match(HWND window, LPARAM context)
{
    auto *search = reinterpret_cast<Search *>(context);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (IsWindowVisible(window) && lstrcmpW(name, search->className) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK LongestStatic(HWND child, LPARAM context)
{
    auto *text = reinterpret_cast<std::wstring *>(context);
    wchar_t name[16] = {};
    GetClassNameW(child, name, 16);
    if (lstrcmpiW(name, L"Static") == 0) {
        std::wstring candidate = TextOf(child);
        if (candidate.size() > text->size())
            *text = candidate;
    }
    return TRUE;
}

} // namespace

HWND FindThreadWindow(DWORD thread, const wchar_t *className)
{
    Search search{className, nullptr};
    EnumThreadWindows(thread, Match, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool WaitHidden(HWND window)
{
    return WaitFor([&] { return !IsWindow(window) || !IsWindowVisible(window); });
}

std::wstring TextOf(HWND window)
{
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return text;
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
    EXPECT_TRUE(WaitFor([&] {
        return handledUps.load() >= target || closed() || boxed() || unboxed();
    })) << "the GUI thread did not take the input: "
        << handledUps.load() << " of " << target;
    if (closed())
        return;
    DWORD_PTR result = 0;
    SendMessageTimeoutW(m_window, WM_NULL, 0, 0, SMTO_NORMAL, PatienceMs, &result);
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
    const bool placed = WaitFor([&] {
        SetCursorPos(at.x, at.y);
        for (int i = 0; i < 3; ++i) {
            Sleep(30);
            DWORD_PTR result = 0;
            SendMessageTimeoutW(m_window, WM_NULL, 0, 0, SMTO_NORMAL, PatienceMs, &result);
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
    return WaitFor([&] { return Focus() == window; });
}

bool InputSession::CloseBox()
{
    HWND box = FindThreadWindow(m_guiThread, L"#32770");
    if (box == nullptr)
        return false;
    SeenBox seen{TextOf(box), {}};
    EnumChildWindows(box, LongestStatic, reinterpret_cast<LPARAM>(&seen.text));
    m_boxes.push_back(seen);
    // The box holds the focus with OK as its default button.
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == box; }));
    Key(VK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); })) << "the box did not close";
    // Until the handler that showed it has returned, its window has no focus.
    DWORD_PTR result = 0;
    SendMessageTimeoutW(m_window, WM_NULL, 0, 0, SMTO_NORMAL, PatienceMs, &result);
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
        const bool shown = WaitFor([&] {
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

} // namespace wintest
