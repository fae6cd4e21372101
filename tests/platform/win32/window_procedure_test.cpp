// The one window procedure binding of the library's Win32 forms on real
// windows under Wine: a failure inside a form's handler, sent or posted and
// dispatched through the system's frames, reaches the failure sink and
// the window lives on; RunEventHandler shows the error box and queues
// nothing.
#include "platform/event_handler.h"
#include "platform/failure.h"
#include "platform/failure_sink.h"
#include "platform/win32/window_class.h"
#include "platform/win32/window_procedure.h"
#include "vornviewer.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace vorn::platform;

struct Seen {
    int code;
    std::string text;
};
std::vector<Seen> g_seen;

void Record(int code, const std::string &text)
{
    g_seen.push_back({code, text});
}

constexpr UINT ThrowFailure = WM_APP;
constexpr UINT ThrowOther = WM_APP + 1;
constexpr UINT ThrowNothingKnown = WM_APP + 2;
constexpr UINT Answer = WM_APP + 3;

// A form whose handler fails on demand, as a broken handler would.
struct ProbeForm {
    HWND bound = nullptr;
    int handled = 0;
};

LRESULT HandleProbe(ProbeForm &form, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    form.bound = window;
    switch (message) {
    case ThrowFailure:
        throw vorn::Failure(VORN_FILE_ERROR, "Cannot create file \"x.bmp\". Access is denied");
    case ThrowOther:
        throw std::runtime_error("a handler broke");
    case ThrowNothingKnown:
        throw 7;
    case Answer:
        return 1000 + ++form.handled;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return RunWindowProcedure<ProbeForm>(window, message, wParam, lParam, &HandleProbe);
}

class WindowProcedure : public ::testing::Test {
  protected:
    void SetUp() override
    {
        g_seen.clear();
        m_previous = SetFailureSink(&Record);
        WNDCLASSEXW windowClass{};
        windowClass.lpfnWndProc = ProbeProc;
        windowClass.lpszClassName = L"VornProbeForm";
        RegisterWindowClassOnce(windowClass);
        m_window = CreateWindowExW(0, L"VornProbeForm", L"probe", WS_OVERLAPPEDWINDOW, 0, 0, 200,
                                   100, nullptr, nullptr, LibraryModule(), &m_form);
        ASSERT_NE(m_window, nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(m_window);
        SetFailureSink(m_previous);
    }

    ProbeForm m_form;
    HWND m_window = nullptr;

  private:
    FailureSink m_previous = nullptr;
};

TEST_F(WindowProcedure, AFailingHandlerReachesTheSinkAndTheWindowLivesOn)
{
    EXPECT_EQ(m_form.bound, m_window) << "the creation parameter is the form from WM_NCCREATE on";
    struct Case {
        UINT message;
        int code;
        const char *text;
    } cases[] = {
        {ThrowFailure, VORN_FILE_ERROR, "Cannot create file \"x.bmp\". Access is denied"},
        {ThrowOther, VORN_PLATFORM_ERROR, "a handler broke"},
        {ThrowNothingKnown, VORN_PLATFORM_ERROR, "Unknown failure"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        g_seen.clear();
        // Sent: the failure stops in the procedure, which answers 0.
        EXPECT_EQ(SendMessageW(m_window, c.message, 0, 0), 0);
        // Posted: dispatched through the system's frames, which an
        // exception must never cross.
        ASSERT_TRUE(PostMessageW(m_window, c.message, 0, 0));
        MSG message;
        while (PeekMessageW(&message, m_window, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        ASSERT_EQ(g_seen.size(), 2u);
        for (const Seen &seen : g_seen) {
            EXPECT_EQ(seen.code, c.code);
            EXPECT_EQ(seen.text, c.text);
        }
        EXPECT_TRUE(IsWindow(m_window));
    }
    EXPECT_EQ(SendMessageW(m_window, Answer, 0, 0), 1001);
}

TEST_F(WindowProcedure, AWindowNoLongerBoundGoesToTheDefaultProcedure)
{
    SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
    EXPECT_EQ(SendMessageW(m_window, Answer, 0, 0), 0);
    EXPECT_EQ(SendMessageW(m_window, ThrowFailure, 0, 0), 0);
    EXPECT_EQ(m_form.handled, 0);
    EXPECT_TRUE(g_seen.empty());
}

BOOL CALLBACK FindShownBox(HWND window, LPARAM found)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND *>(found) = window;
    return FALSE;
}

BOOL CALLBACK CollectText(HWND child, LPARAM list)
{
    wchar_t text[256] = {};
    GetWindowTextW(child, text, 256);
    if (text[0] != L'\0')
        reinterpret_cast<std::vector<std::wstring> *>(list)->push_back(text);
    return TRUE;
}

// The texts of a message box of thread, once one is up, and the box closed
// with OK.
std::vector<std::wstring> CloseBoxOf(DWORD thread, const std::atomic<bool> &done)
{
    std::vector<std::wstring> texts;
    while (!done.load()) {
        HWND box = nullptr;
        EnumThreadWindows(thread, FindShownBox, reinterpret_cast<LPARAM>(&box));
        if (box == nullptr) {
            Sleep(10);
            continue;
        }
        EnumChildWindows(box, CollectText, reinterpret_cast<LPARAM>(&texts));
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        break;
    }
    return texts;
}

// The box is the user's: what it shows is not queued for the host as well.
TEST(EventHandler, AFailureIsShownInTheErrorBoxAndNotHandedToTheSink)
{
    g_seen.clear();
    const FailureSink previous = SetFailureSink(&Record);
    std::atomic<bool> done{false};
    std::vector<std::wstring> texts;
    const DWORD gui = GetCurrentThreadId();
    std::thread closer([&] { texts = CloseBoxOf(gui, done); });
    int stored = 0;
    RunEventHandler([&] {
        stored = 1;
        throw vorn::Failure(VORN_FILE_ERROR, "Cannot create file \"y.bmp\". Access is denied");
    });
    done = true;
    closer.join();
    SetFailureSink(previous);

    EXPECT_EQ(stored, 1) << "what the handler stored before failing stays";
    EXPECT_TRUE(g_seen.empty());
    bool shown = false;
    for (const std::wstring &text : texts)
        shown = shown || text == L"Cannot create file \"y.bmp\". Access is denied.";
    EXPECT_TRUE(shown) << "the box shows the message with a full stop";
}

} // namespace
