// Rendering with no display at all, on request (VORNVIEWER_HEADLESS=1): the
// test runs with the display variables unset. The viewer opens offscreen at
// its designed size, records and replays objects, and VornSaveFrame writes
// the frame; closing and reopening work as with a window.
#include "host_support.h"

#include <QImage>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace hosttest;
namespace fs = std::filesystem;

namespace {

QImage SavedFrame(const fs::path &file)
{
    VornSaveFrame(file.c_str());
    return QImage(QString::fromStdString(file.string()));
}

} // namespace

TEST(Headless, RendersAndSavesFramesWithoutADisplay)
{
    ASSERT_EQ(std::getenv("DISPLAY"), nullptr);
    ASSERT_EQ(std::getenv("WAYLAND_DISPLAY"), nullptr);
    const fs::path folder =
        fs::temp_directory_path() / ("vorn-headless-" + std::to_string(getpid()));
    fs::create_directories(folder);

    OpenGLViewport(0);
    ASSERT_TRUE(TakeErrors().empty());
    EXPECT_EQ(GetObjectUsed(30000), 1); // a context: the reserved range exists
    SetBackground(0, 255, 0);
    StartObject(1);
    DrawMaterial(500, 0, 0);
    DrawSphere(0, 0, 0, 0, 0, 0, 1, 800, 32, 16, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    EndObject();
    RefreshView();
    VornProcessMessages();

    const QImage frame = SavedFrame(folder / "frame.png");
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.size(), QSize(648, 507));
    EXPECT_EQ(frame.pixel(2, 2) & 0xFFFFFF, 0x00FF00u);
    EXPECT_GT(qRed(frame.pixel(324, 253)), 100);
    EXPECT_LT(qGreen(frame.pixel(324, 253)), 50);

    // The bitmap holds the same pixels.
    const QImage bitmap = SavedFrame(folder / "frame.bmp");
    EXPECT_EQ(bitmap.convertToFormat(QImage::Format_RGB32),
              frame.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(TakeErrors().empty());

    CloseGLViewPort();
    EXPECT_TRUE(TakeErrors().empty());
    VornSaveFrame((folder / "none.png").c_str());
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, VORN_NOTHING_OPEN);

    // A new viewer starts with the defaults and no objects.
    OpenGLViewport(0);
    ASSERT_TRUE(TakeErrors().empty());
    const QImage fresh = SavedFrame(folder / "fresh.png");
    EXPECT_EQ(fresh.pixel(324, 253) & 0xFFFFFF, 0x828282u); // 127 x 0.004 of full
    CloseGLViewPort();
    EXPECT_TRUE(TakeErrors().empty());
    fs::remove_all(folder);
}

// What would wait for a user who cannot exist is refused, and a viewer or
// toolbar that only the host can close never gives way to another while it
// stays open: once the host has closed the current ones, nothing is left
// open (the message loop returns at once, with no error).
TEST(Headless, WhatWaitsForAUserIsRefusedAndNoWindowIsLeftOutOfReach)
{
    const auto refusedWithoutUser = [](const char *call) {
        const auto errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << call;
        EXPECT_EQ(errors[0].code, VORN_PLATFORM_ERROR) << call;
        EXPECT_NE(errors[0].description.find("no user can close"), std::string::npos)
            << call << ": " << errors[0].description;
    };
    VornDialog();
    refusedWithoutUser("VornDialog");
    VornRunMessageLoop();
    EXPECT_TRUE(TakeErrors().empty()) << "nothing open: it returns at once";

    for (int i = 0; i < 5; ++i) {
        OpenGLViewport(0);
        VornToolbarOne(0);
    }
    ASSERT_TRUE(TakeErrors().empty());
    VornRunMessageLoop();
    refusedWithoutUser("VornRunMessageLoop");
    VornDialog();
    refusedWithoutUser("VornDialog with a viewer open");

    CloseGLViewPort();
    VornCloseToolbarOne();
    VornProcessMessages();
    ASSERT_TRUE(TakeErrors().empty());
    VornRunMessageLoop();
    EXPECT_TRUE(TakeErrors().empty()) << "every viewer and toolbar was closed";
}

TEST(Headless, AViewAngleSetBeforeTheFirstPaintShowsInTheFirstFrame)
{
    OpenGLViewport(0);
    SetViewAngle(30);
    const fs::path file =
        fs::temp_directory_path() / ("vorn-headless-angle-" + std::to_string(getpid()) + ".png");
    VornSaveFrame(file.c_str());
    ASSERT_TRUE(TakeErrors().empty());
    GLdouble projection[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    EXPECT_NEAR(projection[5], 3.7320508, 1e-6) << "cot(15 degrees)";
    CloseGLViewPort();
    fs::remove(file);
}
