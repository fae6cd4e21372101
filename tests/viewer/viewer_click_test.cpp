// A left click on a viewer makes it the window RefreshView repaints; other
// buttons do not.
#include "scene/scene_settings.h"
#include "support/waits.h"
#include "viewer/qt/viewer_window.h"

#include <QTest>

#include <gtest/gtest.h>

using vorn::CurrentViewerWindow;
using vorn::SceneSettings;
using vorn::TfrmVornOpenGL;

TEST(ViewerClick, OnlyALeftClickTakesOverTheRefreshTarget)
{
    vorn::OpenViewer();
    TfrmVornOpenGL *older = CurrentViewerWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(older));
    vorn::OpenViewer();
    TfrmVornOpenGL *newer = CurrentViewerWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(newer));
    // Each paint takes the refresh target for its viewer: the posted ones
    // are done before the target is set.
    ASSERT_TRUE(vorntest::PumpThroughPosted());
    SceneSettings.ViewerWindowHandle = newer;

    QTest::mouseClick(older, Qt::MiddleButton, {}, QPoint(20, 20));
    EXPECT_EQ(SceneSettings.ViewerWindowHandle, newer);
    QTest::mouseClick(older, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(SceneSettings.ViewerWindowHandle, older);
    EXPECT_EQ(SceneSettings.ViewerForm, newer) << "closing still goes to the newest";

    vorn::CloseViewer();
    older->CloseAndDestroy();
    EXPECT_EQ(SceneSettings.ViewerWindowHandle, nullptr);
}
