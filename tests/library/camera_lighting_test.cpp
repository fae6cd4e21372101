// The camera, the first lighting set-up and the default projection on real
// Mesa: the eye at the station point looking at the view point with world
// +Z up, light 0 fixed to the eye, and the designed perspective.
#include "host_support.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace hosttest;

namespace {

const char *const kTitle = "VORN OpenGL Viewer";

// The client point at which a world point straight ahead shows, for a
// camera 50 units away with the default 60-degree view and the designed
// 648 x 507 window: 253.5 / (50 tan 30) = 8.78 pixels per unit.
constexpr int kCentreX = 324, kCentreY = 253;
constexpr int PixelsFor(double units)
{
    return int(units * 253.5 / (50 * 0.5773502691896257));
}

int Brightness(const Rgb &c)
{
    return c[0] + c[1] + c[2];
}

class CameraAndLighting : public ::testing::Test, protected FrameWaiter {
  protected:
    void SetUp() override
    {
        OpenViewerAndWait();
        TakeErrors();
    }
    void TearDown() override
    {
        CloseViewerQuietly();
        TakeErrors();
    }

    void ShowFrame() { ASSERT_TRUE(FrameWaiter::ShowFrame()); }
};

void Sphere(int32_t id, double x, double y, double z, double radius, int32_t red, int32_t blue,
            int32_t green)
{
    StartObject(id);
    DrawMaterial(red, blue, green);
    DrawSphere(x, y, z, 0, 0, 0, 1, radius, 24, 24, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    EndObject();
}

bool IsRed(const Rgb &c)
{
    return c[0] > 150 && c[1] < 40 && c[2] < 40;
}
bool IsGreen(const Rgb &c)
{
    return c[1] > 150 && c[0] < 40 && c[2] < 40;
}

} // namespace

TEST_F(CameraAndLighting, TheEyeIsAtTheStationPointLookingAtTheViewPointWithZUp)
{
    // Looking along +Y from 50 units in front of the origin: with world +Z
    // up, +X is to the right and +Z is up on the screen.
    Sphere(1, 10, 0, 0, 3, 500, 0, 0); // red, to the right
    Sphere(2, 0, 0, 10, 3, 0, 0, 500); // green, above
    SetStationPoint(0, -50, 0);
    SetViewPoint(0, 0, 0);
    ShowFrame();
    const int d = PixelsFor(10);
    EXPECT_TRUE(IsRed(PixelAt(kCentreX + d, kCentreY)));
    EXPECT_TRUE(IsGreen(PixelAt(kCentreX, kCentreY - d)));
    EXPECT_TRUE(Near(PixelAt(kCentreX - d, kCentreY), Background));
    EXPECT_TRUE(Near(PixelAt(kCentreX, kCentreY + d), Background));

    // The view point moved to the red sphere: it is now in the middle.
    SetViewPoint(10, 0, 0);
    ShowFrame();
    EXPECT_TRUE(IsRed(PixelAt(kCentreX, kCentreY)));
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CameraAndLighting, LightZeroShinesFromTheUpperRightWhereverTheCameraStands)
{
    // Light 0 is placed while the modelview matrix is the identity, so its
    // direction (1, 1, 1) is in eye coordinates: from every station point
    // the sphere is lit from the upper right, in front.
    Sphere(1, 0, 0, 0, 10, 250, 250, 250);
    const int d = PixelsFor(4);
    const double stations[][3] = {{0, -50, 0}, {0, 50, 0}, {-50, 0, 0}};
    for (const auto &station : stations) {
        SetStationPoint(station[0], station[1], station[2]);
        ShowFrame();
        const Rgb upperRight = PixelAt(kCentreX + d, kCentreY - d);
        const Rgb upperLeft = PixelAt(kCentreX - d, kCentreY - d);
        const Rgb lowerLeft = PixelAt(kCentreX - d, kCentreY + d);
        EXPECT_GT(Brightness(upperRight), Brightness(upperLeft) + 60) << "from " << station[1];
        EXPECT_GT(Brightness(upperLeft), Brightness(lowerLeft) + 60) << "from " << station[1];
        // The unlit side still shows the full ambient light on the grey.
        EXPECT_GT(Brightness(lowerLeft), 3 * 140) << "from " << station[1];
    }
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CameraAndLighting, TheFirstProjectionIsSixtyDegreesFromOneToTenThousand)
{
    const Geometry outer = WindowGeometry(kTitle);
    ASSERT_GT(outer.height, 0);
    const double aspect = double(outer.width) / outer.height;
    const double f = 1 / std::tan(30 * M_PI / 180);
    const double nearPlane = 1, farPlane = 10000;
    GLdouble m[16];
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    const double expected[16] = {f / aspect,
                                 0,
                                 0,
                                 0,
                                 0,
                                 f,
                                 0,
                                 0,
                                 0,
                                 0,
                                 (farPlane + nearPlane) / (nearPlane - farPlane),
                                 -1,
                                 0,
                                 0,
                                 2 * farPlane * nearPlane / (nearPlane - farPlane),
                                 0};
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m[i], expected[i], 1e-6 * std::max(1.0, std::fabs(expected[i]))) << i;
}

TEST_F(CameraAndLighting, ObjectsBeyondTheFarPlaneAreNotDrawn)
{
    // Two spheres straight ahead, one well inside the far distance and one
    // beyond it; only the near one shows.
    Sphere(1, 0, 9000, 0, 600, 500, 0, 0);
    SetStationPoint(0, 0, 0);
    SetViewPoint(0, 1, 0);
    ShowFrame();
    EXPECT_TRUE(IsRed(PixelAt(kCentreX, kCentreY)));

    Sphere(1, 0, 11500, 0, 600, 500, 0, 0);
    ShowFrame();
    EXPECT_TRUE(Near(PixelAt(kCentreX, kCentreY), Background));
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CameraAndLighting, ADegenerateCameraDrawsWithoutFaultOrReport)
{
    // The eye on the view point, and a line of sight along the up
    // direction: the camera matrix divides by zero. With floating-point
    // traps off this neither faults nor reports; a sound camera afterwards
    // draws as before.
    Sphere(1, 0, 0, 0, 3, 500, 0, 0);
    const double cameras[][6] = {{5, 5, 5, 5, 5, 5}, {0, 0, 50, 0, 0, 0}};
    for (const auto &c : cameras) {
        SetStationPoint(c[0], c[1], c[2]);
        SetViewPoint(c[3], c[4], c[5]);
        ShowFrame();
    }
    SetStationPoint(0, -50, 0);
    SetViewPoint(0, 0, 0);
    ShowFrame();
    EXPECT_TRUE(IsRed(PixelAt(kCentreX, kCentreY)));
    EXPECT_TRUE(TakeErrors().empty());
}
