// The DLL's GUI-thread rule and message loops as a host sees them: the
// thread of the first window owns every call, the pumps hand WM_QUIT back
// to the host's own loop, and VornRunMessageLoop ends with the last window.
#include <windows.h>

#include "vornviewer.h"

#include "support/thread_windows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

using vorn::test::HostSeesQuit;

using vorn::test::ThreadWindowOfClass;

int TakeError()
{
    return VornGetError(nullptr);
}

void DrainErrors()
{
    while (TakeError() != VORN_NO_ERROR) {
    }
}

int ErrorOnOtherThread(const std::function<void()> &call)
{
    int code = -1;
    std::thread([&] {
        call();
        code = TakeError();
    }).join();
    return code;
}

class HostThread : public ::testing::Test {
  protected:
    void SetUp() override { DrainErrors(); }
    void TearDown() override
    {
        CloseGLViewPort();
        DrainErrors();
    }
    void Open()
    {
        OpenGLViewport(0);
        ASSERT_EQ(TakeError(), VORN_NO_ERROR);
    }
};

TEST_F(HostThread, BeforeTheFirstWindowAnyThreadMayCall)
{
    EXPECT_EQ(ErrorOnOtherThread([] { SetBackground(1, 2, 3); }), VORN_NO_ERROR);
    EXPECT_EQ(ErrorOnOtherThread([] { VornProcessMessages(); }), VORN_NO_ERROR);
}

TEST_F(HostThread, OtherThreadsGetWrongThreadAndChangeNothing)
{
    Open();
    StartObject(5);
    EndObject();
    ASSERT_EQ(GetObjectUsed(5), 1);

    struct Case {
        const char *name;
        std::function<void()> call;
    } cases[] = {
        {"RefreshView", [] { RefreshView(); }},
        {"VornDeleteObject", [] { VornDeleteObject(5); }},
        {"ClearAllObjects", [] { ClearAllObjects(); }},
        {"SetViewAngle", [] { SetViewAngle(10); }},
        {"VornProcessMessages", [] { VornProcessMessages(); }},
        {"VornRunMessageLoop", [] { VornRunMessageLoop(); }},
        {"CloseGLViewPort", [] { CloseGLViewPort(); }},
        {"OpenGLViewport", [] { OpenGLViewport(0); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOnOtherThread(c.call), VORN_WRONG_THREAD);
    }
    uint8_t usedElsewhere = 1;
    std::thread([&] { usedElsewhere = GetObjectUsed(5); }).join();
    EXPECT_EQ(usedElsewhere, 0);
    DrainErrors();
    // The viewer and its object are as they were.
    EXPECT_EQ(GetObjectUsed(5), 1);
    CloseGLViewPort();
    EXPECT_EQ(TakeError(), VORN_NO_ERROR);
}

TEST_F(HostThread, TheErrorQueueAndVersionServeEveryThread)
{
    Open();
    int major = 0;
    std::thread([&] { VornGetVersion(&major, nullptr, nullptr); }).join();
    EXPECT_EQ(major, VORNVIEWER_VERSION_MAJOR);
    EXPECT_EQ(ErrorOnOtherThread([] {}), VORN_NO_ERROR);
}

TEST_F(HostThread, VornProcessMessagesGivesWmQuitBackToTheHost)
{
    Open();
    PostQuitMessage(7);
    VornProcessMessages();
    EXPECT_TRUE(HostSeesQuit(7));
}

TEST_F(HostThread, VornRunMessageLoopStopsAtWmQuitAndGivesItBack)
{
    Open();
    PostQuitMessage(9);
    VornRunMessageLoop();
    EXPECT_TRUE(HostSeesQuit(9));
    // The viewer is still open.
    CloseGLViewPort();
    EXPECT_EQ(TakeError(), VORN_NO_ERROR);
}

TEST_F(HostThread, VornRunMessageLoopEndsWhenTheUserClosesTheLastWindow)
{
    Open();
    HWND viewer = ThreadWindowOfClass(GetCurrentThreadId(), L"TfrmVornOpenGL");
    ASSERT_NE(viewer, nullptr);
    PostMessageW(viewer, WM_CLOSE, 0, 0);
    VornRunMessageLoop();
    EXPECT_FALSE(IsWindow(viewer));
    CloseGLViewPort();
    EXPECT_EQ(TakeError(), VORN_NOTHING_OPEN);
}

// When another program's close, sent from its thread, reaches the loop.
enum class CloseComes {
    // while the loop waits for messages
    InTheWait,
    // before the loop starts: the close waits in the queue, and the loop's
    // first look at the queue handles it with nothing posted behind it
    BeforeTheLoop,
};

// Another program's close, sent from its thread, is handled by the loop's
// own look at the queue; the loop must still see that what it waits for has
// ended. The sender wakes a loop that goes on waiting once it has given up
// on it, so the case fails instead of hanging.
void SendCloseFromAnotherThread(const wchar_t *className, const std::function<void()> &loop,
                                CloseComes when = CloseComes::InTheWait)
{
    const DWORD host = GetCurrentThreadId();
    std::atomic<bool> returned{false};
    std::atomic<bool> sending{false};
    bool woken = false;
    std::thread other([&] {
        HWND window = nullptr;
        for (int i = 0; i < 1000 && window == nullptr; ++i) {
            window = ThreadWindowOfClass(host, className);
            if (window == nullptr || !IsWindowVisible(window)) {
                window = nullptr;
                Sleep(10);
            }
        }
        sending = window != nullptr;
        if (window != nullptr)
            SendMessageW(window, WM_CLOSE, 0, 0);
        for (int i = 0; i < 1000 && !returned; ++i)
            Sleep(10);
        if (!returned) {
            woken = true;
            PostThreadMessageW(host, WM_NULL, 0, 0);
        }
    });
    if (when == CloseComes::BeforeTheLoop) {
        // Neither call handles the sent message; its flag shows it queued.
        for (int i = 0; i < 1000 && !(sending && (GetQueueStatus(QS_SENDMESSAGE) >> 16) != 0); ++i)
            Sleep(10);
        EXPECT_TRUE(sending) << "no visible window of the class";
    }
    loop();
    returned = true;
    other.join();
    EXPECT_FALSE(woken) << "the loop went on waiting after the close";
    EXPECT_EQ(ThreadWindowOfClass(host, className), nullptr);
}

TEST_F(HostThread, VornRunMessageLoopEndsWhenAnotherThreadSendsTheLastWindowItsClose)
{
    Open();
    SendCloseFromAnotherThread(L"TfrmVornOpenGL", [] { VornRunMessageLoop(); });
    EXPECT_EQ(TakeError(), VORN_NO_ERROR);
}

TEST_F(HostThread, VornRunMessageLoopEndsWhenTheLastWindowsCloseWasSentBeforeItStarted)
{
    Open();
    // Nothing posted is left that the loop's first look would take.
    VornProcessMessages();
    SendCloseFromAnotherThread(
        L"TfrmVornOpenGL", [] { VornRunMessageLoop(); }, CloseComes::BeforeTheLoop);
    EXPECT_EQ(TakeError(), VORN_NO_ERROR);
}

TEST_F(HostThread, VornDialogReturnsWhenAnotherThreadSendsItsToolbarTheClose)
{
    SendCloseFromAnotherThread(L"TfrmAttrToolbar3", [] { VornDialog(); });
    EXPECT_EQ(TakeError(), VORN_NO_ERROR);
}

TEST_F(HostThread, TheDefaultsAfterOpening)
{
    StartObject(3);
    EndObject();
    Open();
    EXPECT_EQ(GetObjectUsed(1), 1);
    EXPECT_EQ(GetObjectUsed(VORN_MAX_OBJECT_ID), 1);
    EXPECT_EQ(GetObjectUsed(VORN_MAX_OBJECT_ID + 1), 0);
    EXPECT_EQ(GetObjectUsed(0), 0);
}

} // namespace
