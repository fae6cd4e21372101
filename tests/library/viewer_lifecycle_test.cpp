// The viewer through the C interface on real Mesa: creation with its
// defaults, closing by the host and by the user, reopening.
#include "host_support.h"

#include <GL/gl.h>
#include <cmath>
#include <gtest/gtest.h>

using namespace hosttest;

namespace {

const char *const kTitle = "VORN OpenGL Viewer";

class ViewerLifecycle : public ::testing::Test {
  protected:
    void SetUp() override { TakeErrors(); }
    void TearDown() override
    {
        CloseViewerQuietly();
        TakeErrors();
    }
};

} // namespace

TEST_F(ViewerLifecycle, SettingsMadeBeforeOpeningGiveWayToTheDefaults)
{
    SetStationPoint(1, 2, 3);
    SetBackground(0, 0, 0);
    SetViewAngle(10);
    SetDrawMode(VORN_COMPILE);
    OpenViewerAndWait();
    // The default background, 127 x 0.004 = 0.508, not black.
    EXPECT_TRUE(Near(PixelAt(5, 5), {130, 130, 130}));
    StartObject(1);
    GLint listMode = 0;
    glGetIntegerv(GL_LIST_MODE, &listMode);
    EndObject();
    EXPECT_EQ(listMode, VORN_COMPILE_AND_EXECUTE);
    GLdouble projection[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    // gluPerspective(60, ...): element [5] is cot(30 degrees).
    EXPECT_NEAR(projection[5], 1.7320508, 1e-6);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ViewerLifecycle, TheReservedRangeIsInUseRightAfterOpening)
{
    OpenViewerAndWait();
    for (uint32_t id : {1u, 5u, 29999u, 30000u})
        EXPECT_EQ(GetObjectUsed(id), 1) << id;
    for (uint32_t id : {0u, 30001u, 0xFFFFFFFFu})
        EXPECT_EQ(GetObjectUsed(id), 0) << id;
}

TEST_F(ViewerLifecycle, TheWindowIsCentredAtItsDesignedSize)
{
    OpenViewerAndWait();
    const Geometry g = WindowGeometry(kTitle);
    EXPECT_EQ(g.width, 648);
    EXPECT_EQ(g.height, 507);
    EXPECT_EQ(g.x, (1280 - 648) / 2);
    EXPECT_EQ(g.y, (1024 - 507) / 2);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 648);
    EXPECT_EQ(viewport[3], 507);
}

TEST_F(ViewerLifecycle, ClosingTwiceReportsNothingOpenTheSecondTime)
{
    OpenViewerAndWait();
    CloseGLViewPort();
    EXPECT_TRUE(TakeErrors().empty());
    CloseGLViewPort();
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, VORN_NOTHING_OPEN);
    // Without a viewer the object calls change nothing and report nothing.
    EXPECT_EQ(GetObjectUsed(5), 0);
    StartObject(5);
    EndObject();
    RefreshView();
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ViewerLifecycle, AUserCloseDestroysTheViewerThenCloseReportsNothingOpen)
{
    OpenViewerAndWait();
    ASSERT_EQ(SendUserClose(kTitle), 1);
    ASSERT_TRUE(PumpUntil([] { return GetObjectUsed(5) == 0; }));
    // The pump that delivered the close may leave the window's destruction
    // to the next one: the viewer is gone for the host already.
    CloseGLViewPort();
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, VORN_NOTHING_OPEN);
    ASSERT_TRUE(PumpThroughPosted());
    EXPECT_EQ(SendUserClose(kTitle), 0) << "the window is gone";
}

TEST_F(ViewerLifecycle, ReopeningStartsWithDefaultsAndNoObjects)
{
    OpenViewerAndWait();
    DeleteObject(5);
    StartObject(30001);
    EndObject();
    SetBackground(0, 0, 0);
    RefreshView();
    ASSERT_TRUE(PumpUntil([] { return Near(PixelAt(5, 5), {0, 0, 0}); }));
    CloseGLViewPort();

    OpenViewerAndWait();
    EXPECT_TRUE(Near(PixelAt(5, 5), {130, 130, 130}));
    EXPECT_EQ(GetObjectUsed(5), 1) << "the fresh reserved range";
    EXPECT_EQ(GetObjectUsed(30001), 0) << "objects die with the context";
}

TEST_F(ViewerLifecycle, ASecondViewerBecomesCurrentAndTheFirstStaysClosableByTheUser)
{
    OpenViewerAndWait();
    SetBackground(0, 0, 0);
    OpenViewerAndWait();
    // The second viewer is the current one: defaults again, fresh objects.
    EXPECT_TRUE(Near(PixelAt(5, 5), {130, 130, 130}));
    DeleteObject(9);
    EXPECT_EQ(GetObjectUsed(9), 0);

    // The user closes both windows; the host's close then finds nothing.
    EXPECT_EQ(SendUserClose(kTitle), 2);
    ASSERT_TRUE(
        PumpUntil([] { return SendUserClose("no such window") == 0 && GetObjectUsed(5) == 0; }));
    ASSERT_TRUE(PumpThroughPosted());
    CloseGLViewPort();
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, VORN_NOTHING_OPEN);
}

TEST_F(ViewerLifecycle, RefreshViewGivesAFrameWithTheNewSettings)
{
    OpenViewerAndWait();
    SetBackground(250, 0, 0x1FF);
    EXPECT_TRUE(Near(PixelAt(5, 5), {130, 130, 130})) << "setters only store";
    RefreshView();
    EXPECT_TRUE(PumpUntil([] { return Near(PixelAt(5, 5), {255, 0, 255}, 0); }));
}

TEST_F(ViewerLifecycle, ANewViewAngleShowsOnlyAfterAResize)
{
    OpenViewerAndWait();
    SetViewAngle(30);
    RefreshView();
    // The frame it asked for has been drawn once the sentinel is handled.
    ASSERT_TRUE(PumpThroughPosted());
    GLdouble projection[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    EXPECT_NEAR(projection[5], 1.7320508, 1e-6) << "still 60 degrees";

    ResizeWindow(kTitle, 400, 300);
    ASSERT_TRUE(PumpUntil([&] {
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        return std::abs(projection[5] - 3.7320508) < 1e-6; // cot(15 degrees)
    }));
    // The aspect and the viewport follow the new size.
    EXPECT_NEAR(projection[0], 3.7320508 * 300 / 400, 1e-6);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 400);
    EXPECT_EQ(viewport[3], 300);
}

TEST_F(ViewerLifecycle, AViewAngleSetRightAfterOpeningShowsWhenTheWindowIsFirstLaidOut)
{
    // The first projection is built when the window is first laid out: on
    // Linux with the first dispatch, after OpenGLViewport returned; on
    // Windows while OpenGLViewport shows the window, before it returns.
    OpenGLViewport(0);
    SetViewAngle(30);
    ASSERT_TRUE(PumpUntil([] { return Near(PixelAt(5, 5), {130, 130, 130}); }));
    GLdouble projection[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
#if defined(_WIN32)
    EXPECT_NEAR(projection[5], 1.7320508, 1e-6) << "cot(30 degrees): still the default";
#else
    EXPECT_NEAR(projection[5], 3.7320508, 1e-6) << "cot(15 degrees)";
#endif
}
