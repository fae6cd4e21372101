// The Win32 application layer on real windows: the GUI thread is the one
// that made the first library window, the pumps dispatch and give WM_QUIT
// back to the host's loop, and RunMessageLoop ends with the last window.
#include "platform/win32/application.h"

#include "platform/win32/window_class.h"

#include "support/thread_windows.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using vorn::test::HostSeesQuit;

using namespace vorn::platform;

// Drives the GUI-thread rule, the window count and the message pumps with real windows whose
// procedure holds a LibraryWindowToken while the window lives. The procedure adds the wParam of
// each kRecord message to g_recorded, so the sum shows what a pump dispatched; tests that read the
// sum reset it first. The GUI-thread role belongs to the process and outlasts the windows, so the
// tests that begin before the first window need a process in which none has been made.
constexpr UINT kRecord = WM_APP + 1;
int g_recorded = 0;

// A library window as the front ends make them: it holds a token from
// creation until WM_NCDESTROY.
LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(new LibraryWindowToken));
    // WM_NCDESTROY is the last message a window receives, so nothing can use the token after this.
    if (message == WM_NCDESTROY)
        delete reinterpret_cast<LibraryWindowToken *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == kRecord) {
        g_recorded += static_cast<int>(wParam);
        return 0;
    }
    // The two token messages come here as well: unless WM_NCCREATE is answered with TRUE, creation
    // fails. The default answer to WM_CLOSE is DestroyWindow, which the RunMessageLoop tests rely
    // on.
    return DefWindowProcW(window, message, wParam, lParam);
}

// May be called repeatedly, as the class is registered only the first time. The window must name
// LibraryModule(), the module the class is registered under, or the class would not be found.
HWND MakeLibraryWindow()
{
    WNDCLASSEXW windowClass{};
    windowClass.lpfnWndProc = TestWindowProc;
    windowClass.lpszClassName = L"VornApplicationTestWindow";
    RegisterWindowClassOnce(windowClass);
    return CreateWindowExW(0, L"VornApplicationTestWindow", L"test", WS_OVERLAPPEDWINDOW, 0, 0, 200,
                           100, nullptr, nullptr, LibraryModule(), nullptr);
}

bool OnOtherThread(bool (*query)())
{
    bool result = false;
    // The join makes the worker's write to result visible before it is read.
    std::thread([&] { result = query(); }).join();
    return result;
}

TEST(GuiThread, EveryThreadUntilTheFirstWindowThenOnlyItsThread)
{
    EXPECT_TRUE(IsGuiThread());
    // Both threads get true, so asking does not claim the role; making a window does.
    EXPECT_TRUE(OnOtherThread(&IsGuiThread));
    HWND window = MakeLibraryWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsGuiThread());
    EXPECT_FALSE(OnOtherThread(&IsGuiThread));
    // Closing the last window does not hand the role to another thread.
    DestroyWindow(window);
    EXPECT_EQ(OpenLibraryWindowCount(), 0);
    EXPECT_FALSE(OnOtherThread(&IsGuiThread));
}

TEST(GuiThread, TheThreadOfTheFirstWindowEvenWhenAnotherMakesOneLater)
{
    HWND first = nullptr;
    std::thread([&] {
        // The window is also destroyed on this thread, because DestroyWindow works only on the
        // thread that created the window.
        first = MakeLibraryWindow();
        // This thread is the GUI thread now, the main thread is not.
        DestroyWindow(first);
    }).join();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(IsGuiThread());
}

TEST(Tokens, CountTheOpenWindows)
{
    EXPECT_EQ(OpenLibraryWindowCount(), 0);
    HWND a = MakeLibraryWindow();
    HWND b = MakeLibraryWindow();
    EXPECT_EQ(OpenLibraryWindowCount(), 2);
    // DestroyWindow sends WM_NCDESTROY before it returns, so the count has dropped by the next
    // line without any pumping.
    DestroyWindow(a);
    EXPECT_EQ(OpenLibraryWindowCount(), 1);
    DestroyWindow(b);
    EXPECT_EQ(OpenLibraryWindowCount(), 0);
}

TEST(ProcessMessages, DoesNothingBeforeTheFirstWindow)
{
    PostThreadMessageW(GetCurrentThreadId(), kRecord, 1, 0);
    ProcessMessages();
    // The host's message is still there for the host.
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, kRecord, kRecord, PM_REMOVE));
    EXPECT_EQ(message.wParam, 1u);
}

TEST(ProcessMessages, DispatchesEveryPendingMessageAndReturns)
{
    HWND window = MakeLibraryWindow();
    ASSERT_NE(window, nullptr);
    g_recorded = 0;
    for (int i = 0; i < 5; ++i)
        PostMessageW(window, kRecord, 10, 0);
    // One call has to drain the queue: five messages of 10 make 50.
    ProcessMessages();
    EXPECT_EQ(g_recorded, 50);
    DestroyWindow(window);
}

TEST(ProcessMessages, GivesWmQuitBackToTheHost)
{
    HWND window = MakeLibraryWindow();
    ASSERT_NE(window, nullptr);
    g_recorded = 0;
    PostMessageW(window, kRecord, 1, 0);
    // Windows hands out WM_QUIT only once no posted messages are left, so the record is dispatched
    // first and the pump then meets the quit.
    PostQuitMessage(7);
    ProcessMessages();
    EXPECT_EQ(g_recorded, 1);
    EXPECT_TRUE(HostSeesQuit(7));
    DestroyWindow(window);
}

TEST(RunMessageLoop, ReturnsAtOnceWithNoWindowOpen)
{
    RunMessageLoop();
    EXPECT_EQ(OpenLibraryWindowCount(), 0);
}

TEST(RunMessageLoop, RunsUntilTheLastWindowIsGone)
{
    HWND a = MakeLibraryWindow();
    HWND b = MakeLibraryWindow();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Each WM_CLOSE destroys its window and with it a token, so the count goes 2, 1, 0 and the
    // loop ends without a WM_QUIT.
    PostMessageW(a, WM_CLOSE, 0, 0);
    PostMessageW(b, WM_CLOSE, 0, 0);
    RunMessageLoop();
    EXPECT_EQ(OpenLibraryWindowCount(), 0);
    EXPECT_FALSE(IsWindow(a));
    EXPECT_FALSE(IsWindow(b));
}

TEST(RunMessageLoop, StopsAtWmQuitAndGivesItBackToTheHost)
{
    HWND window = MakeLibraryWindow();
    ASSERT_NE(window, nullptr);
    PostQuitMessage(9);
    RunMessageLoop();
    // The window is still open, so it was the quit that ended the loop and not the count.
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(HostSeesQuit(9));
    DestroyWindow(window);
}

TEST(WaitForAndDispatchMessage, DispatchesOneMessageOrStopsAtWmQuit)
{
    HWND window = MakeLibraryWindow();
    ASSERT_NE(window, nullptr);
    g_recorded = 0;
    PostMessageW(window, kRecord, 3, 0);
    EXPECT_TRUE(WaitForAndDispatchMessage());
    EXPECT_EQ(g_recorded, 3);
    PostQuitMessage(4);
    // WM_QUIT belongs to no window, yet it must end the wait even when a window is passed.
    EXPECT_FALSE(WaitForAndDispatchMessage(window));
    EXPECT_TRUE(HostSeesQuit(4));
    DestroyWindow(window);
}

} // namespace
