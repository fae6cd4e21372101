// With no OpenGL available on the display the viewer still opens, shows no
// frame, and every call stays harmless.
#include "host_support.h"

#include <gtest/gtest.h>

using namespace hosttest;

TEST(NoContext, TheWindowOpensAndEveryCallIsHarmless)
{
    OpenGLViewport(0);
    // Nothing draws there, so the window shows the form's white.
    EXPECT_TRUE(PumpUntil([] {
        return WindowGeometry("VORN OpenGL Viewer").width == 648 &&
               Near(WindowPixel("VORN OpenGL Viewer", 300, 200), {255, 255, 255}, 0);
    }));
    EXPECT_TRUE(TakeErrors().empty());

    StartObject(1);
    VornPoint3D points[2] = {{0, 0, 0}, {1, 1, 1}};
    DrawPolyLine(2, points, 1);
    EndObject();
    EXPECT_EQ(GetObjectUsed(1), 0);
    SetBackground(1, 2, 3);
    RefreshView();
    EXPECT_TRUE(PumpThroughPosted());
    CloseGLViewPort();
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_TRUE(PumpUntil([] { return WindowGeometry("VORN OpenGL Viewer").width == -1; }));
}
