// The viewer on the desktops hosts run on: X11, a Wayland session with and
// without XWayland, a scaled screen. One program, run by CTest once per
// session (the application, and with it the platform, is made once per
// process); the environment of each run says what to expect:
//   VORN_EXPECT_PLATFORM  the Qt platform the library must have chosen
//   VORN_EXPECT_FRAMED    1 where the platform draws a frame (Qt's own
//                         decorations on Wayland), 0 where none is drawn
#include "host_support.h"

#include <QGuiApplication>
#include <QImage>
#include <QMargins>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QWindow>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace hosttest;
namespace fs = std::filesystem;

namespace {

const Rgb kFill{200, 0, 0};
const Rgb kWhite{255, 255, 255};

std::string Expected(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr ? value : "";
}

QWindow *ViewerWindow()
{
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && window->title() == QStringLiteral("VORN OpenGL Viewer"))
            return window;
    return nullptr;
}

// The client area's pixels as the viewer shows them, top row first, in
// device pixels; the viewer's context is current after any export that
// issues GL.
// The client area's native size: the logical size times the ratio, except
// where Qt's own decorations take the frame into a framebuffer object of
// its own (Wayland), whose size may be a pixel less where the native size
// does not divide by the scale.
QSize DeviceSize(const QWindow &window)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (context != nullptr && context->defaultFramebufferObject() != 0) {
        GLint texture = 0, width = 0, height = 0;
        context->functions()->glGetFramebufferAttachmentParameteriv(
            GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &texture);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        glBindTexture(GL_TEXTURE_2D, 0);
        return {width, height};
    }
    const qreal ratio = window.devicePixelRatio();
    return {qRound(window.width() * ratio), qRound(window.height() * ratio)};
}

QImage ClientPixels(const QWindow &window)
{
    GetObjectUsed(0);
    const QSize size = DeviceSize(window);
    const int width = size.width(), height = size.height();
    QImage image(width, height, QImage::Format_RGBA8888);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    return image.mirrored();
}

Rgb At(const QImage &image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return {c.red(), c.green(), c.blue()};
}

// A scene that covers the whole viewport (kFill, over every pixel the
// viewport reaches) with a small white ball at its centre, unlit.
void FillAndBall()
{
    StartObject(1);
    FillViewport(kFill[0], kFill[1], kFill[2]);
    glColor3ub(255, 255, 255);
    DrawSphere(0, 0, 0, 0, 0, 0, 1, 60, 24, 24, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    EndObject();
}

// The centre of the white pixels, or none when there are none.
std::optional<QPointF> BallCentre(const QImage &image)
{
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Near(At(image, x, y), kWhite, 8)) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
    if (n == 0)
        return std::nullopt;
    return QPointF(sx / n, sy / n);
}

// Repaints the viewer and waits for the new frame, told apart from the
// last by its background: it alternates between two greys, read at the
// client area's top-left pixel (where FrameWaiter's read-back, which
// takes the viewport for the client area, misses it under a frame).
bool ShowFrame(const QWindow &window)
{
    static bool flip = false;
    flip = !flip;
    const uint32_t grey = flip ? 40 : 60;
    SetBackground(grey, grey, grey);
    const Rgb background = flip ? Rgb{41, 41, 41} : Rgb{61, 61, 61};
    RefreshView();
    return PumpUntil([&] { return Near(At(ClientPixels(window), 0, 0), background); }, 20000);
}

// Repaints the viewer and waits until its client area shows kFill at
// every corner.
bool ShowFilled(const QWindow &window)
{
    RefreshView();
    return PumpUntil(
        [&] {
            const QImage shown = ClientPixels(window);
            const int right = shown.width() - 1, bottom = shown.height() - 1;
            return Near(At(shown, 0, 0), kFill, 3) && Near(At(shown, right, 0), kFill, 3) &&
                   Near(At(shown, 0, bottom), kFill, 3) && Near(At(shown, right, bottom), kFill, 3);
        },
        20000);
}

class DesktopSession : public ::testing::Test {
  protected:
    void SetUp() override
    {
        TakeErrors();
        folder = fs::temp_directory_path() / ("vorn-desktop-session-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        CloseViewerQuietly();
        fs::remove_all(folder);
    }
    // Opens a viewer, checks the platform it runs on, and returns its window.
    QWindow *Open()
    {
        OpenViewerAndWait();
        EXPECT_TRUE(TakeErrors().empty());
        EXPECT_EQ(QGuiApplication::platformName().toStdString(), Expected("VORN_EXPECT_PLATFORM"));
        return ViewerWindow();
    }
    QImage Saved(const char *name)
    {
        const fs::path file = folder / name;
        VornSaveFrame(file.c_str());
        EXPECT_TRUE(TakeErrors().empty());
        return QImage(QString::fromStdString(file.string()));
    }
    fs::path folder;
};

} // namespace

// Open, RefreshView, a resize, VornSaveFrame, close and a second viewer, as
// the C hosts do them, in a window framed as the platform frames it.
TEST_F(DesktopSession, TheHostsPathsRunOnThePlatformChosen)
{
    QWindow *window = Open();
    ASSERT_NE(window, nullptr);
    const bool framed = !window->frameMargins().isNull();
    EXPECT_EQ(framed, Expected("VORN_EXPECT_FRAMED") == "1");
    EXPECT_EQ(window->frameGeometry().size(), QSize(648, 507));

    ASSERT_TRUE(ShowFrame(*window));
    ASSERT_TRUE(ShowFrame(*window));
    EXPECT_EQ(Saved("first.png").size(), window->size());

    // The window system's resize, as a user's drag ends in one.
    window->resize(800, 600);
    ASSERT_TRUE(PumpUntil([&] { return window->size() == QSize(800, 600); }));
    FillAndBall();
    EXPECT_TRUE(ShowFilled(*window));
    const QImage resized = Saved("resized.png");
    EXPECT_EQ(resized.size(), QSize(800, 600));

    CloseGLViewPort();
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(PumpUntil([] { return ViewerWindow() == nullptr; }));

    QWindow *second = Open();
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(ShowFrame(*second));
    EXPECT_EQ(Saved("second.png").size(), second->size());
}

// On a scaled screen (QT_SCALE_FACTOR) the scene fills the client area at
// the device's resolution: the same picture as at scale 1, only sharper;
// what VornSaveFrame writes keeps the logical size.
TEST_F(DesktopSession, OnAScaledScreenTheSceneFillsTheClientArea)
{
    QWindow *window = Open();
    ASSERT_NE(window, nullptr);
    const double scale = std::atof(Expected("QT_SCALE_FACTOR").c_str());
    ASSERT_GT(scale, 1.0);
    ASSERT_EQ(window->devicePixelRatio(), scale);
    FillAndBall();
    EXPECT_TRUE(ShowFilled(*window)) << "a background band: the scene does not reach every corner";
    const QImage shown = ClientPixels(*window);
    EXPECT_NEAR(shown.width(), window->width() * scale, 1.0);
    EXPECT_NEAR(shown.height(), window->height() * scale, 1.0);

    // Where the scene's centre falls at scale 1, times the scale: the
    // viewport's centre, the viewport being the outer size anchored at the
    // client area's lower-left corner.
    const QSize outer = window->frameGeometry().size();
    const QPointF expected(scale * outer.width() / 2.0,
                           scale * (window->height() - outer.height() / 2.0));
    const std::optional<QPointF> centre = BallCentre(shown);
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x(), expected.x(), 1.5);
    EXPECT_NEAR(centre->y(), expected.y(), 1.5);

    const QImage saved = Saved("scaled.png");
    ASSERT_EQ(saved.size(), window->size());
    const QPoint savedCentre = (expected / scale).toPoint();
    EXPECT_TRUE(
        Near(At(saved.convertToFormat(QImage::Format_RGB888), savedCentre.x(), savedCentre.y()),
             kWhite, 8));
    EXPECT_TRUE(Near(At(saved, saved.width() - 1, 0), kFill, 3));
}

namespace {

extern "C" char **environ;

std::vector<std::string> Environment()
{
    std::vector<std::string> entries;
    for (char **entry = environ; *entry != nullptr; ++entry)
        entries.emplace_back(*entry);
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace

// The library chooses its platform by the arguments of the application it
// makes: the host's environment, which its other threads read and its child
// processes inherit, stays as the host made it. The one exception is a
// QT_WIDGETS_RHI the host set, which Qt reads from the environment only and
// which would take the viewer's context away from it.
TEST_F(DesktopSession, TheHostsEnvironmentStaysAsTheHostMadeIt)
{
    std::vector<std::string> before = Environment();
    const bool rhiSet = std::getenv("QT_WIDGETS_RHI") != nullptr;
    before.erase(
        std::remove_if(before.begin(), before.end(),
                       [](const std::string &e) { return e.rfind("QT_WIDGETS_RHI=", 0) == 0; }),
        before.end());
    Open();
    ASSERT_NE(ViewerWindow(), nullptr);
    PumpFor(50);
    EXPECT_EQ(Environment(), before);
    if (rhiSet)
        EXPECT_EQ(std::getenv("QT_WIDGETS_RHI"), nullptr);
}
