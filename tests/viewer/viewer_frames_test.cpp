// When the real viewer window renders, counted in frames swapped: a
// RefreshView paints at the next dispatch of whichever loop runs, several
// of them before it give one frame, opening or resizing the real X window
// renders exactly one, and an open display list holds every frame back.
#include "platform/qt/application.h"
#include "scene/object_lists.h"
#include "scene/scene_settings.h"
#include "viewer/qt/viewer_window.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <GL/gl.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <X11/Xlib.h>

using vorn::SceneSettings;
using vorn::CurrentViewerWindow;
using vorn::TfrmVornOpenGL;

namespace {

void Pump(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        vorn::platform::ProcessMessages();
        QTest::qSleep(5);
    }
}

// Pumps until a stretch of pumping shows no new frame: whatever the window
// system still had to say has been said.
int SettledFrames(TfrmVornOpenGL *form)
{
    int frames = -1;
    for (int i = 0; i < 50 && frames != form->FramesShown(); ++i) {
        frames = form->FramesShown();
        Pump(30);
    }
    return form->FramesShown();
}

bool PumpUntil(const std::function<bool()> &done)
{
    for (int i = 0; i < 1000 && !done(); ++i)
        Pump(1);
    return done();
}

// The size the last projection gave the viewport.
std::pair<int, int> ViewportSize()
{
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    return {viewport[2], viewport[3]};
}

// A resize as the window system makes it, on a connection of its own.
void ResizeXWindow(TfrmVornOpenGL *form, int width, int height)
{
    Display *display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    XResizeWindow(display, static_cast<Window>(form->winId()), static_cast<unsigned>(width),
                  static_cast<unsigned>(height));
    XSync(display, False);
    XCloseDisplay(display);
}

class ViewerFrames : public ::testing::Test {
  protected:
    void SetUp() override
    {
        vorn::OpenViewer();
        form = CurrentViewerWindow();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->FramesShown(), 0) << "nothing drawn before the window is shown";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        SettledFrames(form);
    }
    void TearDown() override
    {
        if (SceneSettings.ViewerForm != nullptr)
            vorn::CloseViewer();
        Pump(5);
    }
    QPointer<TfrmVornOpenGL> form;
};

} // namespace

TEST_F(ViewerFrames, OpeningRendersOneFrameOnceShown)
{
    EXPECT_EQ(form->FramesShown(), 1);
}

TEST_F(ViewerFrames, SeveralRefreshesGiveOnePaintAtTheNextDispatchOfAnyLoop)
{
    const bool glib = QCoreApplication::eventDispatcher()->inherits("QEventDispatcherGlib");
    struct Case {
        const char *loop;
        std::function<void()> dispatchOnce;
    } cases[] = {
        {"the host's Qt loop", [] { QCoreApplication::processEvents(); }},
        {"VornProcessMessages", [] { vorn::platform::ProcessMessages(); }},
        {"a GLib loop", [] { g_main_context_iteration(nullptr, FALSE); }},
    };
    for (const Case &c : cases) {
        if (std::string(c.loop) == "a GLib loop" && !glib)
            continue; // Qt runs its own dispatcher here (QT_NO_GLIB)
        const int before = SettledFrames(form);
        vorn::RefreshViewer();
        vorn::RefreshViewer();
        vorn::RefreshViewer();
        EXPECT_EQ(form->FramesShown(), before) << c.loop << ": an invalidation never draws";
        c.dispatchOnce();
        EXPECT_EQ(form->FramesShown(), before + 1) << c.loop << ": painted by one dispatch";
        EXPECT_EQ(SettledFrames(form), before + 1) << c.loop << ": and only once";
    }
}

TEST_F(ViewerFrames, AnInvalidationDuringAFramesDispatchGivesOneMoreFrame)
{
    const int before = form->FramesShown();
    form->Invalidate();
    // Queued after the paint, so run by the dispatch that opens its frame:
    // the frame reads the settings after it, yet the request is not lost.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { vorn::RefreshViewer(); }, Qt::QueuedConnection);
    EXPECT_EQ(SettledFrames(form), before + 2);
}

TEST_F(ViewerFrames, AResizeOfTheRealWindowRendersExactlyOneFrame)
{
    struct Case {
        int width, height;
    } cases[] = {{400, 300}, {700, 520}, {700, 200}, {300, 520}};
    for (const Case &c : cases) {
        const int before = form->FramesShown();
        ResizeXWindow(form, c.width, c.height);
        ASSERT_TRUE(PumpUntil([&] {
            return form->width() == c.width && form->height() == c.height;
        })) << c.width
            << "x" << c.height;
        EXPECT_EQ(SettledFrames(form), before + 1) << c.width << "x" << c.height;
        EXPECT_EQ(ViewportSize(), std::make_pair(c.width, c.height));
    }
}

TEST_F(ViewerFrames, WhileAListIsOpenNoFrameIsShownAndEndObjectAsksForOne)
{
    struct Case {
        int width, height;
        GLenum mode;
    } cases[] = {{400, 300, GL_COMPILE}, {600, 450, GL_COMPILE_AND_EXECUTE}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode == GL_COMPILE ? "GL_COMPILE" : "GL_COMPILE_AND_EXECUTE");
        const int before = SettledFrames(form);
        SceneSettings.DrawMode = c.mode;
        vorn::StartObject(1);
        vorn::RefreshViewer();
        ResizeXWindow(form, c.width, c.height);
        ASSERT_TRUE(PumpUntil([&] { return form->width() == c.width; }));
        EXPECT_EQ(SettledFrames(form), before) << "held while recording";
        GLint open = 0;
        glGetIntegerv(GL_LIST_INDEX, &open);
        EXPECT_EQ(open, 1);

        vorn::EndObject();
        vorn::ViewerListClosed();
        EXPECT_EQ(form->FramesShown(), before) << "asked for, not drawn at once";
        EXPECT_EQ(SettledFrames(form), before + 1);
        EXPECT_EQ(ViewportSize(), std::make_pair(c.width, c.height)) << "the held projection";
    }
}
