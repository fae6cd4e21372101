// With no display to connect to, the library reports it and the host lives.
#include "host_support.h"

#include <gtest/gtest.h>

using namespace hosttest;

TEST(NoDisplay, OpeningReportsAPlatformErrorAndLeavesNoViewer)
{
    OpenGLViewport(0);
    auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, VORN_PLATFORM_ERROR);
    // Either variable would have named a display.
    EXPECT_NE(errors[0].description.find("WAYLAND_DISPLAY"), std::string::npos);
    EXPECT_NE(errors[0].description.find(" DISPLAY"), std::string::npos);

    CloseGLViewPort();
    errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, VORN_NOTHING_OPEN);

    // Everything else is harmless and silent; a second try fails the same way.
    RefreshView();
    StartObject(1);
    EndObject();
    EXPECT_EQ(GetObjectUsed(1), 0);
    VornProcessMessages();
    VornRunMessageLoop();
    EXPECT_TRUE(TakeErrors().empty());
    OpenGLViewport(0);
    errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, VORN_PLATFORM_ERROR);
}
