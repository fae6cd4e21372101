// A Qt Widgets host: the library uses the host's application and its event
// loop delivers the viewer's paints and closes.
#include "host_support.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <GL/gl.h>
#include <gtest/gtest.h>

using namespace hosttest;

namespace {

// Opens the viewer under a host-owned QApplication and lets app.exec deliver its paint and its
// close. ViewerWindow finds it by title among the top-level windows, and a null result later shows
// that the close has finished.
QWindow *ViewerWindow()
{
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (w->title() == QStringLiteral("VORN OpenGL Viewer"))
            return w;
    return nullptr;
}

} // namespace

TEST(QtHost, TheHostsApplicationAndLoopDriveTheViewer)
{
    int argc = 1;
    char name[] = "qt_host_test";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);

    OpenGLViewport(0);
    ASSERT_TRUE(TakeErrors().empty());
    ASSERT_NE(ViewerWindow(), nullptr) << "the viewer lives in the host's application";

    SetBackground(0, 0, 250);
    RefreshView();
    bool painted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Blue 250 x 0.004 is 1.0, read back as 255, so a match cannot be the default grey.
        if (!painted && Near(PixelAt(5, 5), {0, 0, 255})) {
            painted = true;
            CloseGLViewPort();
        }
        if (painted && ViewerWindow() == nullptr)
            app.quit();
    });
    poll.start(5);
    // Bounds the loop, so a missing paint or close fails the checks below instead of hanging.
    QTimer::singleShot(5000, &app, &QApplication::quit);
    app.exec();

    EXPECT_TRUE(painted);
    EXPECT_EQ(ViewerWindow(), nullptr);
    EXPECT_TRUE(TakeErrors().empty());
}
