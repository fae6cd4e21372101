// The drawing primitives through the C interface on real Mesa: where the
// shapes land, the GL state they leave for later objects, the material
// values, the matrix stack, and the calls that must draw nothing.
#include "host_support.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace hosttest;

namespace {

// The client-area position of a world point, from the top left, with the
// camera and projection of the frame last drawn. Window coordinates count
// from the client area's bottom row, whatever the viewport's height.
struct Pixel {
    int x, y;
};

Pixel ScreenPointOf(double x, double y, double z)
{
    GLdouble modelview[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble wx = 0, wy = 0, wz = 0;
    gluProject(x, y, z, modelview, projection, viewport, &wx, &wy, &wz);
    return {int(wx), DrawableSize().height - 1 - int(wy)};
}

Rgb ColourAt(const Pixel &p)
{
    return PixelAt(p.x, p.y);
}

// The pixels of a square around p (or of the whole client area for a
// negative half size) that differ from colour.
int PixelsOtherThan(const Rgb &colour, const Pixel &p = {0, 0}, int half = -1)
{
    const Size drawable = DrawableSize();
    int x0 = 0, y0 = 0, w = drawable.width, h = drawable.height;
    if (half >= 0) {
        x0 = p.x - half;
        y0 = drawable.height - 1 - (p.y + half);
        w = h = 2 * half + 1;
    }
    std::vector<unsigned char> rgb(std::size_t(w) * h * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x0, y0, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    int other = 0;
    for (std::size_t i = 0; i < rgb.size(); i += 3)
        if (!Near({rgb[i], rgb[i + 1], rgb[i + 2]}, colour, 3))
            ++other;
    return other;
}

std::array<GLint, 2> PolygonModes()
{
    std::array<GLint, 2> modes{};
    glGetIntegerv(GL_POLYGON_MODE, modes.data());
    return modes;
}
const std::array<GLint, 2> BothFilled = {GL_FILL, GL_FILL};
const std::array<GLint, 2> BothLines = {GL_LINE, GL_LINE};

// A test name from a description: its letters and digits.
std::string TestName(const char *description)
{
    std::string name;
    for (const char *p = description; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)))
            name += *p;
    return name;
}

// Lit saturated primaries against a dark grey background.
bool IsRed(const Rgb &c)
{
    return c[0] > 150 && c[1] < 40 && c[2] < 40;
}
bool IsGreen(const Rgb &c)
{
    return c[1] > 150 && c[0] < 40 && c[2] < 40;
}
bool IsBlue(const Rgb &c)
{
    return c[2] > 150 && c[0] < 40 && c[1] < 40;
}

class PrimitivesOnMesa : public testing::Test, protected FrameWaiter {
  protected:
    void SetUp() override
    {
        OpenViewerAndWait();
        // Looking down at the origin from +Z: +X to the right, +Y up.
        SetStationPoint(0, -1, 50);
        SetViewPoint(0, 0, 0);
        ShowFrame();
        TakeErrors();
    }
    void TearDown() override { CloseViewerQuietly(); }

    void ShowFrame() { ASSERT_TRUE(FrameWaiter::ShowFrame()); }
};

struct PlacementCase {
    const char *what;
    std::function<void()> draw;
    std::array<double, 3> covered, uncovered;
};

void PrintTo(const PlacementCase &c, std::ostream *out)
{
    *out << c.what;
}

class Placements : public PrimitivesOnMesa, public testing::WithParamInterface<PlacementCase> {};

TEST_P(Placements, RotateTheTranslatedShape)
{
    const PlacementCase &c = GetParam();
    StartObject(1);
    DrawMaterial(300, 0, 0);
    c.draw();
    EndObject();
    ShowFrame();
    EXPECT_TRUE(IsRed(ColourAt(ScreenPointOf(c.covered[0], c.covered[1], c.covered[2]))));
    EXPECT_TRUE(
        Near(ColourAt(ScreenPointOf(c.uncovered[0], c.uncovered[1], c.uncovered[2])), Background));
    EXPECT_TRUE(TakeErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, Placements,
    testing::Values(PlacementCase{"sphere at (10, 0, 0) turned 90 degrees about Z",
                                  [] {
                                      DrawSphere(10, 0, 0, 90, 0, 0, 1, 3, 24, 16, VORN_GLU_OUTSIDE,
                                                 VORN_GLU_FILL);
                                  },
                                  {0, 10, 0},
                                  {10, 0, 0}},
                    PlacementCase{"sphere at (10, 0, 0) not turned",
                                  [] {
                                      DrawSphere(10, 0, 0, 0, 0, 0, 1, 3, 24, 16, VORN_GLU_OUTSIDE,
                                                 VORN_GLU_FILL);
                                  },
                                  {10, 0, 0},
                                  {0, 10, 0}},
                    PlacementCase{"cylinder turned 90 degrees about X runs along -Y",
                                  [] {
                                      DrawCylinder(0, 0, 0, 90, 1, 0, 0, 2, 2, 12, 24, 4,
                                                   VORN_GLU_OUTSIDE, VORN_GLU_FILL);
                                  },
                                  {0, -6, 0},
                                  {0, 6, 0}},
                    PlacementCase{"disk at (0, 5, 0) turned 180 degrees about X",
                                  [] {
                                      DrawDisk(0, 5, 0, 180, 1, 0, 0, 0, 3, 24, 2, VORN_GLU_OUTSIDE,
                                               VORN_GLU_FILL);
                                  },
                                  {0, -5, 0},
                                  {0, 5, 0}},
                    PlacementCase{"face at offset (10, 0, 0)",
                                  [] {
                                      const VornFace3 corners = {{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}};
                                      DrawFace3(10, 0, 0, corners, VORN_FILL);
                                  },
                                  {11, 1, 0},
                                  {1, 1, 0}}),
    [](const testing::TestParamInfo<PlacementCase> &info) { return TestName(info.param.what); });

TEST_F(PrimitivesOnMesa, ALineModeSetInOneObjectOutlinesALaterObjectsFilledSphere)
{
    const Pixel centre = ScreenPointOf(0, 0, 0);
    for (uint32_t mode : {VORN_LINE, VORN_FILL}) {
        // Object 1 only sets the mode: an empty polygon.
        StartObject(1);
        DrawPolygon(0, mode, nullptr, -1);
        EndObject();
        StartObject(2);
        DrawMaterial(300, 0, 0);
        DrawSphere(0, 0, 0, 0, 0, 0, 1, 15, 10, 8, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
        EndObject();
        ShowFrame();
        const std::array<GLint, 2> expected = {GLint(mode), GLint(mode)};
        EXPECT_EQ(PolygonModes(), expected);
        // Outlines leave most of the sphere's disc at the background.
        const int background = 41 * 41 - PixelsOtherThan(Background, centre, 20);
        if (mode == VORN_LINE)
            EXPECT_GT(background, 41 * 41 / 2);
        else
            EXPECT_EQ(background, 0);
    }
}

TEST_F(PrimitivesOnMesa, AMaterialSetInObjectThreeStillHoldsInObjectFour)
{
    const Pixel centre = ScreenPointOf(0, 0, 0);
    StartObject(4);
    DrawSphere(0, 0, 0, 0, 0, 0, 1, 8, 24, 16, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    EndObject();
    StartObject(3);
    DrawMaterial(0, 300, 0);
    EndObject();
    // Set with no object open, this acts at once and is recorded nowhere:
    // the replay of object 3 overrides it before object 4 draws.
    DrawMaterial(300, 0, 0);
    ShowFrame();
    EXPECT_TRUE(IsBlue(ColourAt(centre)));

    StartObject(3);
    DrawMaterial(0, 0, 300);
    EndObject();
    ShowFrame();
    EXPECT_TRUE(IsGreen(ColourAt(centre)));
}

struct MaterialValues {
    int32_t red, blue, green;
    std::array<float, 4> colour;
};

class MaterialReadback : public PrimitivesOnMesa,
                         public testing::WithParamInterface<MaterialValues> {};

TEST_P(MaterialReadback, SetsAmbientAndDiffuseOfBothFaces)
{
    const MaterialValues &c = GetParam();
    DrawMaterial(c.red, c.blue, c.green);
    EXPECT_TRUE(TakeErrors().empty());
    for (GLenum face : {GL_FRONT, GL_BACK}) {
        for (GLenum property : {GL_AMBIENT, GL_DIFFUSE}) {
            std::array<float, 4> got{};
            glGetMaterialfv(face, property, got.data());
            EXPECT_EQ(got, c.colour) << "face " << face << " property " << property;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, MaterialReadback,
                         testing::Values(MaterialValues{500, 0, 250, {1.0f, 0.5f, 0.0f, 1.0f}},
                                         MaterialValues{255, 255, 255, {0.51f, 0.51f, 0.51f, 1.0f}},
                                         MaterialValues{1000, 0, 0, {2.0f, 0.0f, 0.0f, 1.0f}},
                                         // Only the low 16 bits of each slot count.
                                         MaterialValues{0x10000 + 500,
                                                        -0x10000,
                                                        0x7FFF0000 + 250,
                                                        {1.0f, 0.5f, 0.0f, 1.0f}}));

TEST_F(PrimitivesOnMesa, MaterialOfTwoFiveFiveIsPointFiveOneInSinglePrecision)
{
    DrawMaterial(255, 255, 255);
    float got[4];
    glGetMaterialfv(GL_FRONT, GL_AMBIENT, got);
    EXPECT_EQ(double(got[0]), 0.5099999904632568);
}

// Only the low 16 bits of a subdivision or index-limit slot count. Each
// case draws with a slot that is negative as 32 bits but valid in its low
// half, then with one that is valid as 32 bits but, in its low half, a
// value GLU or the mesh draws nothing for.
struct SlotCase {
    const char *what;
    std::function<void(int32_t slot)> draw;
    int32_t draws, drawsNothing;
};

void PrintTo(const SlotCase &c, std::ostream *out)
{
    *out << c.what;
}

const std::vector<VornPoint3D> Square = {{-10, -10, 0}, {10, -10, 0}, {-10, 10, 0}, {10, 10, 0}};
constexpr int32_t Low24 = int32_t(0xFFFF0018); // 24 in the low half
constexpr int32_t Low0 = 0x10000;              // 0 in the low half

class SixteenBitSlots : public PrimitivesOnMesa, public testing::WithParamInterface<SlotCase> {};

TEST_P(SixteenBitSlots, ReadOnlyTheLowHalf)
{
    const SlotCase &c = GetParam();
    for (const int32_t slot : {c.draws, c.drawsNothing}) {
        StartObject(1);
        DrawMaterial(300, 0, 0);
        c.draw(slot);
        EndObject();
        ShowFrame();
        if (slot == c.draws)
            EXPECT_GT(PixelsOtherThan(Background), 0) << "slot " << slot;
        else
            EXPECT_EQ(PixelsOtherThan(Background), 0) << "slot " << slot;
    }
    EXPECT_TRUE(TakeErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SixteenBitSlots,
    testing::Values(
        SlotCase{"sphere slices",
                 [](int32_t s) {
                     DrawSphere(0, 0, 0, 0, 0, 0, 1, 8, s, 8, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
                 },
                 Low24, Low0},
        SlotCase{"sphere stacks",
                 [](int32_t s) {
                     DrawSphere(0, 0, 0, 0, 0, 0, 1, 8, 12, s, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
                 },
                 Low24, Low0},
        SlotCase{"cylinder slices",
                 [](int32_t s) {
                     DrawCylinder(0, 0, 0, 90, 1, 0, 0, 4, 4, 8, s, 2, VORN_GLU_OUTSIDE,
                                  VORN_GLU_FILL);
                 },
                 Low24, Low0},
        SlotCase{"cylinder stacks",
                 [](int32_t s) {
                     DrawCylinder(0, 0, 0, 90, 1, 0, 0, 4, 4, 8, 12, s, VORN_GLU_OUTSIDE,
                                  VORN_GLU_FILL);
                 },
                 Low24, Low0},
        SlotCase{"disk slices",
                 [](int32_t s) {
                     DrawDisk(0, 0, 0, 0, 0, 0, 1, 1, 8, s, 2, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
                 },
                 Low24, Low0},
        SlotCase{"disk loops",
                 [](int32_t s) {
                     DrawDisk(0, 0, 0, 0, 0, 0, 1, 1, 8, 12, s, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
                 },
                 Low24, Low0},
        SlotCase{"partial disk slices",
                 [](int32_t s) {
                     DrawPartialDisk(0, 0, 0, 0, 0, 0, 1, 1, 8, s, 2, 0, 270, VORN_GLU_OUTSIDE,
                                     VORN_GLU_FILL);
                 },
                 Low24, Low0},
        SlotCase{"partial disk loops",
                 [](int32_t s) {
                     DrawPartialDisk(0, 0, 0, 0, 0, 0, 1, 1, 8, 12, s, 0, 270, VORN_GLU_OUTSIDE,
                                     VORN_GLU_FILL);
                 },
                 Low24, Low0},
        // Point counts and mesh dimensions: 4 (or 2, or 3) in the low half
        // reads the square; 0 in the low half reads nothing, while the
        // whole slot would ask for more points than the array holds.
        SlotCase{"strip count", [](int32_t n) { DrawQuadStrip(n, VORN_FILL, Square.data(), 3); },
                 int32_t(0xFFFF0004), Low0},
        SlotCase{"polygon count", [](int32_t n) { DrawPolygon(n, VORN_FILL, Square.data(), 3); },
                 int32_t(0xFFFF0004), Low0},
        SlotCase{"poly-line count", [](int32_t n) { DrawPolyLine(n, Square.data(), 3); },
                 int32_t(0xFFFF0004), Low0},
        SlotCase{"line test count",
                 [](int32_t n) {
                     static const double values[] = {-10, -10, 0, 10, 0};
                     DrawLineTest(n, values, 4);
                 },
                 int32_t(0xFFFF0003), Low0},
        SlotCase{"mesh rows",
                 [](int32_t rows) { DrawQuadMesh(rows, 2, 4, VORN_FILL, Square.data(), 3); },
                 int32_t(0xFFFF0002), 0x10001},
        SlotCase{"mesh columns",
                 [](int32_t columns) { DrawQuadMesh(2, columns, 4, VORN_FILL, Square.data(), 3); },
                 int32_t(0xFFFF0002), Low0},
        // A limit of 4 draws the square's one strip; -1 draws none.
        SlotCase{"mesh index limit",
                 [](int32_t limit) { DrawQuadMesh(2, 2, limit, VORN_FILL, Square.data(), 3); },
                 int32_t(0xFFFF0004), 0x1FFFF}),
    [](const testing::TestParamInfo<SlotCase> &info) { return TestName(info.param.what); });

TEST_F(PrimitivesOnMesa, AModeThatIsNoPolygonModeKeepsThePreviousOneAndStillDraws)
{
    const Pixel centre = ScreenPointOf(0, 0, 0);
    StartObject(1);
    DrawMaterial(300, 0, 0);
    DrawQuadStrip(0, VORN_LINE, nullptr, -1); // sets outlines, draws nothing
    DrawPolygon(4, 0x1234, Square.data(), 3);
    EndObject();
    ShowFrame();
    EXPECT_EQ(PolygonModes(), BothLines);
    // The square is drawn, as outlines: its edges show, its middle does not.
    EXPECT_GT(PixelsOtherThan(Background), 0);
    EXPECT_TRUE(Near(ColourAt(centre), Background));
    // OpenGL's refusal is not an error of the library's.
    EXPECT_TRUE(TakeErrors().empty());
    while (glGetError() != GL_NO_ERROR) {
    }
}

// Every export, with arguments that draw something.
const std::vector<double> Values = {-10, -10, 0, 10, 0};

struct Call {
    const char *name;
    std::function<void()> call;
};

const std::vector<Call> EveryPrimitive = {
    {"DrawQuadMesh", [] { DrawQuadMesh(2, 2, 4, VORN_FILL, Square.data(), 3); }},
    {"DrawQuadStrip", [] { DrawQuadStrip(4, VORN_FILL, Square.data(), 3); }},
    {"DrawPolygon", [] { DrawPolygon(4, VORN_FILL, Square.data(), 3); }},
    {"DrawFace3",
     [] {
         DrawFace3(1, 2, 3, VornFace3{{Square[0], Square[1], Square[2]}}, VORN_FILL);
     }},
    {"DrawFace4",
     [] {
         DrawFace4(1, 2, 3, VornFace4{{Square[0], Square[1], Square[3], Square[2]}}, VORN_FILL);
     }},
    {"DrawPolyLine", [] { DrawPolyLine(4, Square.data(), 3); }},
    {"DrawLineTest", [] { DrawLineTest(3, Values.data(), 4); }},
    {"DrawSphere",
     [] { DrawSphere(1, 2, 3, 30, 1, 1, 0, 4, 12, 8, VORN_GLU_OUTSIDE, VORN_GLU_FILL); }},
    {"DrawCylinder",
     [] { DrawCylinder(1, 2, 3, 30, 0, 1, 0, 4, 2, 6, 12, 3, VORN_GLU_OUTSIDE, VORN_GLU_FILL); }},
    {"DrawDisk",
     [] { DrawDisk(1, 2, 3, 45, 1, 0, 0, 1, 4, 12, 2, VORN_GLU_INSIDE, VORN_GLU_LINE); }},
    {"DrawPartialDisk",
     [] {
         DrawPartialDisk(1, 2, 3, 60, 0, 0, 1, 1, 4, 12, 2, 30, 200, VORN_GLU_OUTSIDE,
                         VORN_GLU_FILL);
     }},
    {"DrawMaterial", [] { DrawMaterial(100, 200, 300); }},
};

TEST_F(PrimitivesOnMesa, LeaveTheModelviewMatrixAsTheyFoundIt)
{
    for (bool recording : {false, true}) {
        for (const Call &c : EveryPrimitive) {
            std::array<GLdouble, 16> before{}, after{};
            GLint depthBefore = 0, depthAfter = 0;
            glGetDoublev(GL_MODELVIEW_MATRIX, before.data());
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
            if (recording)
                StartObject(5);
            c.call();
            if (recording)
                EndObject();
            glGetDoublev(GL_MODELVIEW_MATRIX, after.data());
            glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
            EXPECT_EQ(before, after) << c.name << (recording ? " in an object" : "");
            EXPECT_EQ(depthBefore, depthAfter) << c.name;
        }
    }
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(PrimitivesOnMesa, FromAnotherThreadReportWrongThreadAndChangeNothing)
{
    DrawMaterial(500, 0, 0);
    std::thread other([] {
        for (const Call &c : EveryPrimitive)
            c.call();
        DrawPolygon(0, VORN_LINE, nullptr, -1);
    });
    other.join();
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), EveryPrimitive.size() + 1);
    for (const Error &e : errors)
        EXPECT_EQ(e.code, VORN_WRONG_THREAD);
    EXPECT_EQ(PolygonModes(), BothFilled);
    float colour[4];
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, colour);
    EXPECT_EQ(colour[0], 1.0f);
    EXPECT_EQ(colour[2], 0.0f);
}

// The array exports with arguments that need exactly `needed` elements
// and, given them, draw across the middle of the picture.
struct ArrayCase {
    const char *name;
    int needed;
    std::function<void(const VornPoint3D *, const double *, int32_t high)> draw;
};

std::vector<VornPoint3D> Points(int n)
{
    // Two rails across the middle, in strip order, then a little further.
    std::vector<VornPoint3D> p;
    for (int i = 0; i < n; ++i)
        p.push_back({-10.0 + 20.0 * (i / 2) / std::max(1, (n - 1) / 2), i % 2 ? 10.0 : -10.0, 0});
    return p;
}

const ArrayCase ArrayCases[] = {
    {"DrawQuadMesh", 6,
     [](const VornPoint3D *p, const double *, int32_t high) {
         // Rows x Columns after narrowing: 2 x 3.
         DrawQuadMesh(0x10000 + 2, 3, 6, VORN_LINE, p, high);
     }},
    {"DrawQuadStrip", 4,
     [](const VornPoint3D *p, const double *, int32_t high) {
         DrawQuadStrip(4, VORN_LINE, p, high);
     }},
    {"DrawPolygon", 5,
     [](const VornPoint3D *p, const double *, int32_t high) {
         DrawPolygon(0x30000 + 5, VORN_LINE, p, high);
     }},
    {"DrawPolyLine", 3,
     [](const VornPoint3D *p, const double *, int32_t high) { DrawPolyLine(3, p, high); }},
    {"DrawLineTest", 5,
     [](const VornPoint3D *, const double *v, int32_t high) { DrawLineTest(3, v, high); }},
};

void PrintTo(const ArrayCase &c, std::ostream *out)
{
    *out << c.name;
}

class ArrayBounds : public PrimitivesOnMesa, public testing::WithParamInterface<ArrayCase> {
  protected:
    // Records object 1 with `held` elements, exactly as many as the array
    // has (so a read past it would be caught by the address sanitizer);
    // -1 passes a null array that claims `needed` elements.
    void DrawWith(int held)
    {
        const ArrayCase &c = GetParam();
        const bool isNull = held < 0;
        const int n = isNull ? 0 : held;
        const auto points = Points(n);
        std::vector<double> values;
        const double run[] = {-10, -10, 0, 10, 0, 7, 3};
        for (int i = 0; i < n; ++i)
            values.push_back(run[i % 7]);
        StartObject(1);
        DrawMaterial(300, 0, 0);
        c.draw(isNull ? nullptr : points.data(), isNull ? nullptr : values.data(),
               isNull ? c.needed - 1 : held - 1);
        EndObject();
        ShowFrame();
    }
};

TEST_P(ArrayBounds, ExactlyEnoughElementsDraw)
{
    DrawWith(GetParam().needed);
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_GT(PixelsOtherThan(Background), 0);
}

TEST_P(ArrayBounds, OneElementTooFewOrANullArrayDrawsNothingAndReportsIt)
{
    for (int held : {GetParam().needed - 1, 0, -1}) {
        DrawWith(held);
        const auto errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << "held " << held;
        EXPECT_EQ(errors[0].code, VORN_INVALID_ARGUMENT);
        EXPECT_NE(errors[0].description.find(GetParam().name), std::string::npos)
            << errors[0].description;
        EXPECT_EQ(PixelsOtherThan(Background), 0) << "held " << held;
        // Not even the polygon mode was set.
        EXPECT_EQ(PolygonModes(), BothFilled);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ArrayBounds, testing::ValuesIn(ArrayCases),
                         [](const testing::TestParamInfo<ArrayCase> &info) {
                             return TestName(info.param.name);
                         });

TEST_F(PrimitivesOnMesa, CountsThatReadNothingAcceptANullArray)
{
    DrawQuadMesh(1, 5, 5, VORN_POINT, nullptr, -1);
    DrawQuadMesh(4, 0, 5, VORN_POINT, nullptr, -1);
    DrawQuadStrip(0, VORN_POINT, nullptr, -1);
    DrawPolyLine(-3, nullptr, 0);
    DrawLineTest(0, nullptr, -1);
    DrawPolygon(0x10000, VORN_LINE, nullptr, -1); // a count of 0 after narrowing
    EXPECT_TRUE(TakeErrors().empty());
    // The empty primitives still set their polygon mode.
    EXPECT_EQ(PolygonModes(), BothLines);
}

// With no viewer the primitives change nothing and report nothing; a short
// array is still the caller's error.
TEST(PrimitivesWithoutViewer, DoNothingAndReportNothing)
{
    CloseViewerQuietly();
    for (const Call &c : EveryPrimitive)
        c.call();
    EXPECT_TRUE(TakeErrors().empty());
    DrawQuadStrip(4, VORN_LINE, Square.data(), 2);
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, VORN_INVALID_ARGUMENT);
}

} // namespace
