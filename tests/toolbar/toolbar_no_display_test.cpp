// With no display to connect to, the toolbar exports report the failure
// and the host goes on.
#include "host_support.h"

#include <gtest/gtest.h>

using namespace hosttest;

TEST(ToolbarWithoutDisplay, ReportsAPlatformErrorAndTheHostLives)
{
    VornToolbarOne(0);
    VornDialog();
    VornCloseToolbarOne();
    const std::vector<Error> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].code, VORN_PLATFORM_ERROR);
    EXPECT_EQ(errors[1].code, VORN_PLATFORM_ERROR);
    EXPECT_EQ(errors[2].code, VORN_NOTHING_OPEN);
    EXPECT_FALSE(errors[0].description.empty());
}
