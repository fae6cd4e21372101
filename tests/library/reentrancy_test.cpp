// Host code that comes back into the library: an error callback that calls
// exports, a loop entered from host code running inside the viewer's own
// paint, and a viewer closed while an object is still being recorded, on
// real Mesa and real windows.
#include "host_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#if defined(_WIN32)
#include <windows.h>

#include <psapi.h>

#include "support/thread_windows.h"
#else
#include <glib.h>
#include <unistd.h>
#endif

using namespace hosttest;

namespace {

const char *const kTitle = "VORN OpenGL Viewer";

bool Headless()
{
    const char *value = std::getenv("VORNVIEWER_HEADLESS");
    return value != nullptr && std::string(value) == "1";
}

long ResidentKilobytes()
{
#if defined(_WIN32)
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return static_cast<long>(counters.WorkingSetSize / 1024);
#else
    long pages = 0, resident = 0;
    FILE *statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr)
        return 0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
        resident = 0;
    std::fclose(statm);
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
#endif
}

class Reentrancy : public ::testing::Test {
  protected:
    void SetUp() override { TakeErrors(); }
    void TearDown() override
    {
        VornSetErrorCallback(nullptr);
        CloseViewerQuietly();
        TakeErrors();
    }
};

int g_callbackCalls = 0;

void VORN_CALL RepeatTheFailingCall(int, const char *)
{
    // A bound of its own, so a library that called back again fails here
    // instead of overflowing the stack.
    if (++g_callbackCalls < 50)
        CloseGLViewPort();
}

} // namespace

TEST_F(Reentrancy, ACallbackThatRepeatsItsFailingCallIsNotCalledAgain)
{
    g_callbackCalls = 0;
    VornSetErrorCallback(RepeatTheFailingCall);
    CloseGLViewPort();
    VornSetErrorCallback(nullptr);
    EXPECT_EQ(g_callbackCalls, 1);
    // Both failures are queued, the callback's own one second.
    const std::vector<Error> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].code, VORN_NOTHING_OPEN);
    EXPECT_EQ(errors[1].code, VORN_NOTHING_OPEN);

    // Once it has returned, the next failure calls it again.
    g_callbackCalls = 49;
    VornSetErrorCallback(RepeatTheFailingCall);
    CloseGLViewPort();
    EXPECT_EQ(g_callbackCalls, 50);
}

// A viewer closed with an object open (its EndObject never came) gives back
// what was recorded into it: without that, each cycle keeps about a
// megabyte of Mesa's list storage. Headless, a second OpenGLViewport closes
// the first viewer as well.
TEST_F(Reentrancy, ClosingWhileRecordingKeepsNothingPerCycle)
{
    const bool headless = Headless();
    auto cycle = [headless](bool reopen) {
        if (!reopen)
            OpenGLViewport(0);
        StartObject(12);
        DrawSphere(0, 0, 0, 0, 0, 0, 1, 5, 32, 16, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
        if (reopen && headless) {
            OpenGLViewport(0);
        } else {
            CloseGLViewPort();
        }
        PumpFor(1);
    };
    for (bool reopen : {false, true}) {
        if (reopen && !headless)
            continue;
        if (reopen)
            OpenGLViewport(0);
        for (int i = 0; i < 8; ++i)
            cycle(reopen);
        const long before = ResidentKilobytes();
        for (int i = 0; i < 40; ++i)
            cycle(reopen);
        const long grown = ResidentKilobytes() - before;
        EXPECT_LT(grown, 12 * 1024) << "kB over 40 cycles, reopen " << reopen;
        CloseViewerQuietly();
        EXPECT_TRUE(TakeErrors().empty());
    }
}

namespace {

bool g_nestedLoopReturned = false;

} // namespace

#if defined(_WIN32)
namespace {

// The host subclasses the viewer's window, as hosts do: when its paint
// starts, the host posts itself a message, which the frame's own dispatch
// of pending messages delivers inside that paint. There the host runs the
// library's loop while the user closes the viewer.
WNDPROC g_viewerProcedure = nullptr;
constexpr UINT kRunLoop = WM_APP + 1;
bool g_posted = false;

LRESULT CALLBACK HostSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT && !g_posted) {
        g_posted = PostMessageW(window, kRunLoop, 0, 0) != FALSE;
    } else if (message == kRunLoop) {
        if (SendUserClose(kTitle) == 1) {
            VornRunMessageLoop();
            g_nestedLoopReturned = true;
        }
        return 0;
    }
    return CallWindowProcW(g_viewerProcedure, window, message, wParam, lParam);
}

DWORD WINAPI EndTheProcessLater(LPVOID)
{
    Sleep(60000);
    std::fputs("the loop entered inside the paint never returned\n", stderr);
    TerminateProcess(GetCurrentProcess(), 3);
    return 0;
}

} // namespace

TEST_F(Reentrancy, ALoopEnteredInsideThePaintEndsWhenTheUserClosesTheViewer)
{
    OpenViewerAndWait();
    // This thread's viewer: the suite's other programs show theirs on the
    // same desktop.
    const HWND viewer = vorn::test::ThreadWindowOfClass(GetCurrentThreadId(), L"TfrmVornOpenGL");
    ASSERT_NE(viewer, nullptr);
    g_viewerProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(viewer, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HostSubclass)));
    g_nestedLoopReturned = false;
    // Before the fix the nested loop never returned: end the process then.
    const HANDLE watchdog = CreateThread(nullptr, 0, EndTheProcessLater, nullptr, 0, nullptr);
    g_posted = false;
    RefreshView();
    EXPECT_TRUE(PumpUntil([] { return g_nestedLoopReturned; }, 20000));
    TerminateThread(watchdog, 0);
    CloseHandle(watchdog);
    // The destruction the paint held back is carried out after it.
    EXPECT_TRUE(PumpUntil([] { return GetObjectUsed(5) == 0; }));
    CloseGLViewPort();
    ASSERT_EQ(TakeErrors().size(), 1u) << "the viewer is gone";
}
#else
namespace {

// A host timer: it runs in whatever loop dispatches, and waits until that is
// the dispatch of the viewer's own paint (GLib counts the nesting), then
// runs the library's loop there while the user closes the viewer.
gboolean RunLoopInsidePaint(gpointer)
{
    if (g_main_depth() < 2) {
        RefreshView();
        return G_SOURCE_CONTINUE;
    }
    if (SendUserClose(kTitle) != 1)
        return G_SOURCE_CONTINUE;
    VornRunMessageLoop();
    g_nestedLoopReturned = true;
    return G_SOURCE_REMOVE;
}

} // namespace

TEST_F(Reentrancy, ALoopEnteredInsideThePaintEndsWhenTheUserClosesTheViewer)
{
    if (Headless())
        GTEST_SKIP() << "no user closes a headless viewer";
    OpenViewerAndWait();
    g_nestedLoopReturned = false;
    // Before the fix the nested loop never returned: end the process then.
    alarm(60);
    g_timeout_add(1, RunLoopInsidePaint, nullptr);
    RefreshView();
    EXPECT_TRUE(PumpUntil([] { return g_nestedLoopReturned; }, 20000));
    alarm(0);
    // The destruction the paint held back is carried out after it.
    EXPECT_TRUE(PumpUntil([] { return GetObjectUsed(5) == 0; }));
    CloseGLViewPort();
    ASSERT_EQ(TakeErrors().size(), 1u) << "the viewer is gone";
}
#endif

namespace {

const char *const kToolbarTitle = "Nalvo Report Utilites";
bool g_loopInDialogReturned = false;

// Host code in VornDialog's loop: the user closes the dialog's toolbar, and
// the host runs the library's loop, which must not wait for the window that
// only the end of VornDialog's own loop destroys.
void CloseTheDialogAndRunTheLoop()
{
    if (SendUserClose(kToolbarTitle) != 1)
        return;
    VornRunMessageLoop();
    g_loopInDialogReturned = true;
}

#if defined(_WIN32)
void CALLBACK DialogTimer(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    CloseTheDialogAndRunTheLoop();
}

DWORD WINAPI EndTheDialogLater(LPVOID)
{
    Sleep(60000);
    std::fputs("the loop entered inside VornDialog never returned\n", stderr);
    TerminateProcess(GetCurrentProcess(), 3);
    return 0;
}
#else
gboolean DialogTimer(gpointer)
{
    CloseTheDialogAndRunTheLoop();
    return G_SOURCE_REMOVE;
}
#endif

} // namespace

TEST_F(Reentrancy, ALoopEnteredInsideVornDialogEndsWhenItsToolbarIsClosed)
{
    if (Headless())
        GTEST_SKIP() << "no user closes a headless dialog";
    g_loopInDialogReturned = false;
#if defined(_WIN32)
    const HANDLE watchdog = CreateThread(nullptr, 0, EndTheDialogLater, nullptr, 0, nullptr);
    SetTimer(nullptr, 0, 50, DialogTimer);
#else
    alarm(60);
    g_timeout_add(50, DialogTimer, nullptr);
#endif
    VornDialog();
#if defined(_WIN32)
    TerminateThread(watchdog, 0);
    CloseHandle(watchdog);
#else
    alarm(0);
#endif
    EXPECT_TRUE(g_loopInDialogReturned);
    EXPECT_TRUE(TakeErrors().empty());
}
