// FacetNormal's exact doubles: single-precision differences and length,
// double cross product, zero length taken as one.
#include "scene/facet_normal.h"

#include <gtest/gtest.h>

using vorn::FacetNormal;
using vorn::Point3D;

namespace {

struct NormalCase {
    const char *what;
    Point3D A, B, C;
    double X, Y, Z;
};

void PrintTo(const NormalCase &c, std::ostream *out)
{
    *out << c.what;
}

class FacetNormalCases : public testing::TestWithParam<NormalCase> {};

TEST_P(FacetNormalCases, GivesExactlyTheseDoubles)
{
    const NormalCase &c = GetParam();
    const vorn::Normal3D n = FacetNormal(c.A, c.B, c.C);
    // Exact comparisons: the rounding steps are part of the result.
    EXPECT_EQ(n.X, c.X);
    EXPECT_EQ(n.Y, c.Y);
    EXPECT_EQ(n.Z, c.Z);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FacetNormalCases,
    testing::Values(
        NormalCase{"counterclockwise from above", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0, 0, 1},
        NormalCase{"clockwise from above", {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 0, 0, -1},
        // The length is rounded to single precision before it divides.
        NormalCase{"single-precision length",
                   {0, 0, 0},
                   {0.1, 0, 0},
                   {0, 0.3, 0},
                   0,
                   0,
                   1.0000000149011612},
        NormalCase{"tilted",
                   {0, 0, 0},
                   {1, 0, 0.1},
                   {0, 1, 0},
                   -0.09950371700338072,
                   0,
                   0.9950371552065982},
        // The differences are formed in double and only then rounded: far
        // from the origin the corners alone would not survive single
        // precision.
        NormalCase{"far from the origin",
                   {1e8 + 0.3, 0, 0},
                   {1e8 + 1.7, 0, 0.2},
                   {1e8 + 0.3, 1, 0.7},
                   -0.11623978697291441,
                   -0.5695749404050998,
                   0.8136784828287842},
        NormalCase{"three equal points", {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, 0, 0, 0},
        NormalCase{"three points on a line", {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, 0, 0, 0},
        NormalCase{"two equal points", {0, 0, 0}, {0, 0, 0}, {0, 1, 0}, 0, 0, 0}));

} // namespace
