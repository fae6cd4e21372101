// The exact GLU and GL calls of the quadric shapes and of the material:
// one quadric object per call, rotation before translation, and the
// red, blue, green order with its unclamped scale.
#include "recorded_calls.h"
#include "scene/material.h"
#include "scene/quadrics.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace scenetest;

namespace {

// Every test places its shape here. The first three numbers come back as the translation, then 90
// as the angle and 0, 0, 1 as the axis.
const vorn::QuadricPlacement At = {10, -2, 3.5, 90, 0, 0, 1};

// The name does three jobs: it is the GLU call the test expects, the suffix of the generated test
// name and the text printed on failure. As a test name suffix it may hold only letters, digits and
// underscores.
struct ShapeCase {
    const char *name;
    std::function<void()> draw;    // draws with At, GLU_INSIDE and GLU_LINE
    std::vector<double> shapeArgs; // after the quadric's serial
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShapeCase.
void PrintTo(const ShapeCase &c, std::ostream *out)
{
    *out << c.name;
}

class QuadricShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(QuadricShapes, IssueTheirCallsAroundOneQuadricOfTheirOwn)
{
    const ShapeCase &c = GetParam();
    auto &rec = FreshRecord();
    c.draw();
    ASSERT_FALSE(rec.calls.empty());
    ASSERT_EQ(rec.calls[1].name, "gluQuadricOrientation");
    // gluNewQuadric is recorded without arguments, so the serial first shows in the call after it.
    // It is read back rather than expected to be 1, because the numbering runs on from test to
    // test.
    const double q = rec.calls[1].args[0];
    std::vector<double> shapeArgs = {q};
    shapeArgs.insert(shapeArgs.end(), c.shapeArgs.begin(), c.shapeArgs.end());
    // The whole record is compared, so an extra, missing or reordered call fails. For the sphere
    // the seventh entry is gluSphere with q, 2.5, 16, -3; the negative count must arrive
    // unchanged.
    const Calls expected = {{"gluNewQuadric", {}},
                            {"gluQuadricOrientation", {q, GLU_INSIDE}},
                            {"gluQuadricDrawStyle", {q, GLU_LINE}},
                            PushMatrix(),
                            {"glRotated", {90, 0, 0, 1}},
                            Translated(10, -2, 3.5),
                            {c.name, shapeArgs},
                            PopMatrix(),
                            {"gluDeleteQuadric", {q}}};
    EXPECT_EQ(rec.calls, expected);
    EXPECT_EQ(rec.liveQuadrics, 0);

    // A second call makes a new object rather than keeping one.
    FreshRecord();
    // FreshRecord resets the one shared recorder in place, so rec still refers to it. The serial
    // counter lives outside the recorder and is not reset, which is why a new object cannot repeat
    // q.
    c.draw();
    EXPECT_NE(rec.calls[1].args[0], q);
    EXPECT_EQ(rec.liveQuadrics, 0);
}

TEST_P(QuadricShapes, IssueNothingMoreWhenGluCannotMakeTheQuadric)
{
    auto &rec = FreshRecord();
    // This has to follow FreshRecord, which replaces the whole recorder and the flag with it.
    rec.quadricCreationFails = true;
    GetParam().draw();
    EXPECT_EQ(rec.Names(), std::vector<std::string>{"gluNewQuadric"});
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuadricShapes,
    testing::Values(ShapeCase{"gluSphere",
                              [] { vorn::DrawSphere(At, 2.5, 16, -3, GLU_INSIDE, GLU_LINE); },
                              {2.5, 16, -3}},
                    ShapeCase{"gluCylinder",
                              [] { vorn::DrawCylinder(At, 3, 1, 7, 12, 4, GLU_INSIDE, GLU_LINE); },
                              {3, 1, 7, 12, 4}},
                    ShapeCase{"gluDisk",
                              [] { vorn::DrawDisk(At, 1, 4, 20, 2, GLU_INSIDE, GLU_LINE); },
                              {1, 4, 20, 2}},
                    ShapeCase{"gluPartialDisk",
                              [] {
                                  vorn::DrawPartialDisk(At, 0.5, 6, 30, 3, 45, 270, GLU_INSIDE,
                                                        GLU_LINE);
                              },
                              {0.5, 6, 30, 3, 45, 270}}),
    [](const testing::TestParamInfo<ShapeCase> &info) { return std::string(info.param.name); });

// The inputs stand in the argument order of DrawMaterial, red, blue, green, while the expected
// values stand in GL's order. With 500 mapping to 1.0, the inputs 500, 0, 250 give 1.0, 0.5, 0.0.
struct MaterialCase {
    int16_t red, blue, green;
    double r, g, b;
};

void PrintTo(const MaterialCase &c, std::ostream *out)
{
    *out << "DrawMaterial(" << c.red << ", " << c.blue << ", " << c.green << ")";
}

class Materials : public testing::TestWithParam<MaterialCase> {};

TEST_P(Materials, SetAmbientAndDiffuseOfBothFacesInRedGreenBlueOrder)
{
    const MaterialCase c = GetParam();
    auto &rec = FreshRecord();
    vorn::DrawMaterial(c.red, c.blue, c.green);
    // The record holds doubles widened from GLfloat, so expected values must be exact
    // single-precision numbers. That is why the table spells out 0.5099999904632568 and casts
    // 32767 * 0.002 to float.
    const Calls expected = {
        {"glMaterialfv", {GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, c.r, c.g, c.b, 1.0}}};
    EXPECT_EQ(rec.calls, expected) << c.red << ", " << c.blue << ", " << c.green;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Materials,
    testing::Values(MaterialCase{500, 0, 250, 1.0, 0.5, 0.0}, // the third argument is green
                    MaterialCase{0, 500, 0, 0.0, 0.0, 1.0},   // the second is blue
                    // 0.51 rounded to single precision.
                    MaterialCase{255, 255, 255, 0.5099999904632568, 0.5099999904632568,
                                 0.5099999904632568},
                    MaterialCase{1000, 0, 0, 2.0, 0.0, 0.0}, // not clamped
                    MaterialCase{-500, 0, 32767, -1.0, float(32767 * 0.002), 0.0}));

} // namespace
