// The three ways a host runs the loop: the library's pump, its blocking
// loop, and a plain GLib main loop.
#include "host_support.h"

#include <GL/gl.h>
#include <glib.h>
#include <gtest/gtest.h>

using namespace hosttest;

namespace {

const char *const kTitle = "VORN OpenGL Viewer";

bool IterateGlibUntil(const std::function<bool()> &done)
{
    for (int i = 0; i < 5000 && !done(); ++i) {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        g_usleep(1000);
    }
    return done();
}

} // namespace

TEST(MessageLoop, RunReturnsAtOnceWithNoWindowOpen)
{
    VornRunMessageLoop();
    VornProcessMessages();
    EXPECT_TRUE(TakeErrors().empty());
}

TEST(MessageLoop, RunReturnsWhenTheUserClosesTheViewer)
{
    OpenViewerAndWait();
    ASSERT_EQ(SendUserClose(kTitle), 1);
    VornRunMessageLoop();
    EXPECT_EQ(GetObjectUsed(5), 0) << "the viewer is gone";
    CloseGLViewPort();
    ASSERT_EQ(TakeErrors().size(), 1u);
}

TEST(MessageLoop, AGlibMainLoopAloneDeliversPaints)
{
    OpenGLViewport(0);
    ASSERT_TRUE(IterateGlibUntil([] { return Near(PixelAt(5, 5), {130, 130, 130}); }));
    SetBackground(0, 250, 0);
    RefreshView();
    EXPECT_TRUE(IterateGlibUntil([] { return Near(PixelAt(5, 5), {0, 255, 0}); }));

    // And a user close is carried out by the GLib loop too.
    ASSERT_EQ(SendUserClose(kTitle), 1);
    EXPECT_TRUE(IterateGlibUntil([] { return GetObjectUsed(5) == 0; }));
    CloseGLViewPort();
    ASSERT_EQ(TakeErrors().size(), 1u);
}
