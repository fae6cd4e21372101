// The editors' control-to-setting arithmetic at and beyond its limits.
#include "dialogs/value_scales.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// Positions run from 1 to 100. A half goes to the even neighbour, so 60.5 gives 60 but 61.5 gives
// 62, and 0.5 rounds to 0 before the lower limit lifts it to 1. NAN ends at the lower limit.
TEST(ValueScales, AngleBarRoundsHalvesToEvenAndLimits)
{
    const struct {
        double angle;
        int position;
    } cases[] = {{60, 60},     {45.3, 45},     {60.5, 60},      {61.5, 62},
                 {99.5, 100},  {100.4, 100},   {150, 100},      {1.5, 2},
                 {0.5, 1},     {0.3, 1},       {0, 1},          {-3, 1},
                 {1e300, 100}, {-INFINITY, 1}, {INFINITY, 100}, {NAN, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(vorn::AngleBarPosition(c.angle), c.position) << c.angle;
}

// The position is 255 minus the level, kept within 0 to 255. In int arithmetic 255 - INT_MIN would
// overflow, and that row has to come out as 255. NAN gives 0, the top of the bar.
TEST(ValueScales, ColourBarsAreInvertedAndLimitedWithoutOverflow)
{
    const struct {
        double level;
        int position;
    } cases[] = {{255, 0},  {0, 255},       {100, 155},   {127, 128}, {300, 0},
                 {-5, 255}, {INT_MIN, 255}, {INT_MAX, 0}, {NAN, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(vorn::ColourBarPosition(c.level), c.position) << c.level;
    // The way back uses the same inversion, so level 100 and position 155 convert into each other.
    EXPECT_EQ(vorn::LevelOfColourBar(0), 255);
    EXPECT_EQ(vorn::LevelOfColourBar(155), 100);
}

// The component times 100 is rounded first and inverted second: 0.125 gives 12.5, then 12, then
// 243, while rounding 242.5 would give 242. 0.015f lies slightly below its decimal value and gives
// 1, position 254. 0.025f lies slightly above and gives 3, position 252.
TEST(ValueScales, AmbientComponentsMapToLevelsHundredths)
{
    const struct {
        float component;
        int position;
    } cases[] = {{1.0f, 155},   {2.55f, 0},    {1.27f, 128},  {0.333f, 222}, {0.005f, 255},
                 {0.015f, 254}, {0.025f, 252}, {0.125f, 243}, {0.375f, 217}, {-0.5f, 255},
                 {3.0f, 0},     {FLT_MAX, 0},  {NAN, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(vorn::AmbientBarPosition(c.component), c.position) << c.component;
    // The way back has no limits: -5 and 300 come from texts that OK stores as they stand.
    EXPECT_EQ(vorn::AmbientOfLevel(127), 1.27f);
    EXPECT_EQ(vorn::AmbientOfLevel(-5), -0.05f);
    EXPECT_EQ(vorn::AmbientOfLevel(300), 3.0f);
}

// Levels wrap modulo 256 instead of stopping at the limits: 300 - 256 = 44, and -1 becomes 255.
TEST(ValueScales, BytesKeepTheLowEightBits)
{
    const struct {
        int level;
        int byte;
    } cases[] = {{0, 0},    {255, 255}, {300, 44},    {256, 0},
                 {-1, 255}, {-256, 0},  {INT_MIN, 0}, {INT_MAX, 255}};
    for (const auto &c : cases)
        EXPECT_EQ(vorn::ByteOfLevel(c.level), c.byte) << c.level;
}

// C++ leaves the conversion of a double beyond the float range undefined, so these cases pin down
// the result: infinity with the sign kept.
TEST(ValueScales, NarrowingToFloatRoundsAndOverflowsToInfinity)
{
    EXPECT_EQ(vorn::ToSingle(0.3), 0.3f);
    EXPECT_EQ(vorn::ToSingle(-1.5), -1.5f);
    EXPECT_EQ(vorn::ToSingle(double(FLT_MAX)), FLT_MAX);
    // Just below the halfway point above FLT_MAX still rounds down to it.
    EXPECT_EQ(vorn::ToSingle(std::nextafter(double(FLT_MAX) + std::ldexp(1.0, 103), 0.0)), FLT_MAX);
    // Floats near FLT_MAX are 2^104 apart, so adding 2^103 lands exactly halfway to the next step,
    // and from there on the result is infinity.
    EXPECT_EQ(vorn::ToSingle(double(FLT_MAX) + std::ldexp(1.0, 103)), INFINITY);
    EXPECT_EQ(vorn::ToSingle(-1e300), -INFINITY);
    EXPECT_EQ(vorn::ToSingle(INFINITY), INFINITY);
    EXPECT_TRUE(std::isnan(vorn::ToSingle(NAN)));
    // Too small for any float, so it becomes zero.
    EXPECT_EQ(vorn::ToSingle(1e-300), 0.0f);
}

} // namespace
