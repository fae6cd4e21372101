// The logical palette arithmetic of colour-index displays.
#include "viewer/palette.h"

#include <gtest/gtest.h>

TEST(LogicalPalette, An332FormatHas256EntriesScaledPerField)
{
    // After the 8 index bits come width and shift for red, green and blue: red is bits 0 to 2,
    // green 3 to 5, blue 6 and 7.
    const auto entries = vorn::BuildLogicalPalette({8, 3, 0, 3, 3, 2, 6});
    ASSERT_EQ(entries.size(), 256u);
    for (unsigned i = 0; i < 256; ++i) {
        // Multiplying before dividing lets the top value reach 255. Index 10 has red 2 and green
        // 1, giving 72 and 36.
        EXPECT_EQ(entries[i].peRed, ((i >> 0) & 7) * 255 / 7) << i;
        EXPECT_EQ(entries[i].peGreen, ((i >> 3) & 7) * 255 / 7) << i;
        EXPECT_EQ(entries[i].peBlue, ((i >> 6) & 3) * 255 / 3) << i;
        EXPECT_EQ(entries[i].peFlags, 0) << i;
    }
    EXPECT_EQ(entries[255].peRed, 255);
    EXPECT_EQ(entries[1].peRed, 36); // 255 / 7, truncated
}

TEST(LogicalPalette, AFieldOfWidthZeroGivesZeroAndDeepFormatsHaveNone)
{
    const auto entries = vorn::BuildLogicalPalette({4, 0, 0, 2, 0, 2, 2});
    ASSERT_EQ(entries.size(), 16u);
    for (const auto &e : entries)
        EXPECT_EQ(e.peRed, 0);
    EXPECT_TRUE(vorn::BuildLogicalPalette({24, 8, 16, 8, 8, 8, 0}).empty());
}
