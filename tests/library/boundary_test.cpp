// The export boundary: the GUI-thread rule, the error queue and callback,
// and the floating-point set-up made at load.
#include "host_support.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cfenv>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace hosttest;

namespace {

std::mutex g_seenMutex;
std::vector<int> g_seen;

void RememberError(int code, const char *description)
{
    std::lock_guard<std::mutex> lock(g_seenMutex);
    g_seen.push_back(code);
    EXPECT_NE(description, nullptr);
}

template <typename Body> void OnAnotherThread(Body body)
{
    std::thread thread(body);
    thread.join();
}

} // namespace

// Declared first: it must run before anything has made the application.
TEST(Boundary, BeforeAnyWindowEveryThreadCountsAsTheGuiThread)
{
    OnAnotherThread([] { SetViewAngle(12.5); });
    EXPECT_TRUE(TakeErrors().empty());
}

TEST(Boundary, LoadingMasksEveryFloatingPointTrap)
{
    EXPECT_EQ(fegetexcept(), 0);
#if defined(__i386__) || defined(__x86_64__)
    unsigned short controlWord = 0;
    __asm__ volatile("fnstcw %0" : "=m"(controlWord));
    // Bit 6 is reserved and may read back as 1.
    EXPECT_EQ(controlWord & ~0x40, 0x133F);
#endif
}

TEST(Boundary, CallsFromAnotherThreadDoNothingAndReportWrongThread)
{
    OpenViewerAndWait();
    TakeErrors();
    OnAnotherThread([] {
        SetBackground(0, 0, 0);
        DeleteObject(5);
        EXPECT_EQ(GetObjectUsed(5), 0);
        CloseGLViewPort();
        OpenGLViewport(0);
        VornProcessMessages();
    });
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 6u);
    for (const Error &e : errors)
        EXPECT_EQ(e.code, VORN_WRONG_THREAD);

    // Nothing changed: the viewer is open, object 5 is still there, and the
    // background is still the default.
    EXPECT_EQ(GetObjectUsed(5), 1);
    RefreshView();
    // The paint request is posted: its frame is drawn once the sentinel
    // behind it is handled.
    ASSERT_TRUE(PumpThroughPosted());
    EXPECT_TRUE(Near(PixelAt(5, 5), {130, 130, 130}));
    CloseGLViewPort();
    EXPECT_TRUE(TakeErrors().empty());
}

TEST(Boundary, ErrorsQueueOldestFirstAndReachTheCallbackOnTheirThread)
{
    TakeErrors();
    EXPECT_EQ(VornSetErrorCallback(RememberError), nullptr);
    CloseGLViewPort();
    OnAnotherThread([] { RefreshView(); });
    EXPECT_EQ(VornSetErrorCallback(nullptr), &RememberError);
    CloseGLViewPort(); // queued, but no callback any more

    const std::vector<int> expected = {VORN_NOTHING_OPEN, VORN_WRONG_THREAD};
    EXPECT_EQ(g_seen, expected);
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].code, VORN_NOTHING_OPEN);
    EXPECT_EQ(errors[1].code, VORN_WRONG_THREAD);
    EXPECT_FALSE(errors[1].description.empty());
    EXPECT_EQ(errors[2].code, VORN_NOTHING_OPEN);

    const char *description = "untouched";
    EXPECT_EQ(VornGetError(&description), VORN_NO_ERROR);
    EXPECT_STREQ(description, "");
    EXPECT_EQ(VornGetError(nullptr), VORN_NO_ERROR);
}

TEST(Boundary, AFullQueueKeepsTheOldestErrors)
{
    TakeErrors();
    for (int i = 0; i < 100; ++i)
        CloseGLViewPort();
    OnAnotherThread([] { RefreshView(); });
    const auto errors = TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_LT(errors.size(), 100u);
    for (const Error &e : errors)
        EXPECT_EQ(e.code, VORN_NOTHING_OPEN);
}
