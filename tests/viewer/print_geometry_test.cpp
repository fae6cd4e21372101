// Where the printed picture lands on the page.
#include "viewer/print_geometry.h"

#include <gtest/gtest.h>

#include <climits>

TEST(PrintDestination, FullPageWidthAndTheOuterFramesProportions)
{
    struct Case {
        int page, outerWidth, outerHeight, height;
    } cases[] = {
        {1000, 648, 507, 782},      // 782.41
        {1296, 648, 507, 1014},     // exactly 1014
        {5, 2, 1, 2},               // 2.5: a half goes to the even neighbour
        {7, 2, 1, 4},               // 3.5
        {1, 98, 147, 1},            // 1 / 98 first, then x 147: 1.4999999999999998
        {1, 210, 525, 3},           // 2.5000000000000004, where 525 / 210 alone is 2.5
        {1000, 100, 10000, 100000}, // taller than any page: not cut here
        {1000, 0, 507, 0},          // no width: no finite height
        {1000, 648, 0, 0},
        {INT_MAX, 1, INT_MAX, INT_MAX},
    };
    for (const Case &c : cases) {
        const vorn::PrintExtent e = vorn::PrintDestination(c.page, c.outerWidth, c.outerHeight);
        EXPECT_EQ(e.width, c.page) << c.page << " " << c.outerWidth << "x" << c.outerHeight;
        EXPECT_EQ(e.height, c.height) << c.page << " " << c.outerWidth << "x" << c.outerHeight;
    }
}
