// Closing the viewer: exactly one destruction whichever way it closes, and
// a close that arrives while one of its own handlers runs (the dispatch at
// the start of each frame) waits until that handler has returned.
#include "scene/scene_settings.h"
#include "support/waits.h"
#include "viewer/qt/viewer_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QOpenGLContext>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using vorn::CurrentViewerWindow;
using vorn::SceneSettings;
using vorn::TfrmVornOpenGL;
using vorntest::PumpThroughPosted;
using vorntest::PumpUntil;

namespace {

TfrmVornOpenGL *OpenExposedViewer()
{
    vorn::OpenViewer();
    TfrmVornOpenGL *form = CurrentViewerWindow();
    // An ASSERT cannot be used here, because it returns without a value and this function returns
    // the form.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    return form;
}

// Counts destructions of one form.
struct DestroyCounter {
    int count = 0;
    explicit DestroyCounter(QObject *form)
    {
        // The connection captures this and has no context object, so the counter has to live until
        // the form is destroyed.
        QObject::connect(form, &QObject::destroyed, [this] { ++count; });
    }
};

} // namespace

TEST(ViewerClose, AUserCloseDestroysOnceThroughTheLoopAndClearsTheReferences)
{
    QPointer<TfrmVornOpenGL> form = OpenExposedViewer();
    DestroyCounter destroyed(form);
    QCloseEvent close;
    QCoreApplication::sendEvent(form, &close);
    EXPECT_TRUE(close.isAccepted());
    EXPECT_FALSE(form.isNull()) << "destroyed later, not inside the close";
    EXPECT_TRUE(PumpUntil([&] { return form.isNull(); }));
    ASSERT_TRUE(PumpThroughPosted());
    EXPECT_EQ(destroyed.count, 1);
    EXPECT_EQ(SceneSettings.ViewerForm, nullptr);
    EXPECT_EQ(SceneSettings.ViewerWindowHandle, nullptr);
}

TEST(ViewerClose, CloseAndDestroyDestroysBeforeReturning)
{
    QPointer<TfrmVornOpenGL> form = OpenExposedViewer();
    DestroyCounter destroyed(form);
    vorn::CloseViewer();
    EXPECT_TRUE(form.isNull());
    ASSERT_TRUE(PumpThroughPosted());
    EXPECT_EQ(destroyed.count, 1);
    EXPECT_EQ(SceneSettings.ViewerForm, nullptr);
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
}

TEST(ViewerClose, ACloseDuringTheFramesDispatchWaitsForTheFrameToEnd)
{
    struct Case {
        const char *how;
        std::function<void(TfrmVornOpenGL *)> close;
    } cases[] = {
        {"user close",
         [](TfrmVornOpenGL *f) {
             QCloseEvent close;
             QCoreApplication::sendEvent(f, &close);
         }},
        {"CloseGLViewPort", [](TfrmVornOpenGL *) { vorn::CloseViewer(); }},
    };
    for (const Case &c : cases) {
        QPointer<TfrmVornOpenGL> form = OpenExposedViewer();
        // The first frame and whatever opening posted are done with.
        ASSERT_TRUE(PumpThroughPosted());
        DestroyCounter destroyed(form);
        bool aliveAfterClose = false;
        // Posted now, delivered by the dispatch that opens the frame below.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&] {
                c.close(form);
                aliveAfterClose = !form.isNull();
            },
            Qt::QueuedConnection);
        QEvent paint(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(form, &paint);
        EXPECT_TRUE(aliveAfterClose) << c.how;
        EXPECT_FALSE(form.isNull()) << c.how << ": the frame has ended, the close is queued";
        EXPECT_TRUE(PumpUntil([&] { return form.isNull(); })) << c.how;
        ASSERT_TRUE(PumpThroughPosted());
        EXPECT_EQ(destroyed.count, 1) << c.how;
        EXPECT_EQ(SceneSettings.ViewerForm, nullptr) << c.how;
    }
}
