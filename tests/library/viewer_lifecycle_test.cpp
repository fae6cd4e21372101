// The viewer through the C interface: open, defaults, close, reopen.
#include "host_support.h"

#include <gtest/gtest.h>

using namespace hosttest;

TEST(ViewerLifecycle, OpensShowsTheDefaultBackgroundAndCloses)
{
    OpenViewerAndWait();
    EXPECT_TRUE(Near(PixelAt(5, 5), {130, 130, 130}));
    EXPECT_EQ(GetObjectUsed(5), 1);
    CloseGLViewPort();
    EXPECT_TRUE(TakeErrors().empty());
    CloseGLViewPort();
    auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, VORN_NOTHING_OPEN);
}
