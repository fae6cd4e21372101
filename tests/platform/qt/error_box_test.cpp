// The default error box of event handlers: what it shows, that what the
// handler stored before failing stays, and that the editor stays open.
#include "dialogs/editors.h"
#include "support/qt/modal_driver.h"
#include "platform/qt/error_box.h"
#include "scene/scene_settings.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using namespace dialogtest;

namespace {

TEST(ErrorBox, ShowsTheFailureWithAFullStopAndKeepsWhatWasStored)
{
    ErrorBoxCloser boxes;
    int stored = 0;
    vorn::platform::RunEventHandler([&] {
        stored = 1;
        throw std::runtime_error("'<b>x</b>' is not a valid integer value");
    });
    vorn::platform::RunEventHandler([&] { stored = 2; });
    vorn::platform::RunEventHandler([] { throw 42; });

    EXPECT_EQ(stored, 2);
    ASSERT_EQ(boxes.seen.size(), 2u);
    for (const SeenErrorBox &box : boxes.seen) {
        EXPECT_EQ(box.title, QStringLiteral("vorntest"));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Typed text is shown as typed, never as markup.
        EXPECT_EQ(box.format, Qt::PlainText);
    }
    EXPECT_EQ(boxes.seen[0].text, QStringLiteral("'<b>x</b>' is not a valid integer value."));
    EXPECT_EQ(boxes.seen[1].text, QStringLiteral("Unknown failure."));
}

TEST(ErrorBox, AppearsOverAnEditorThatStaysOpen)
{
    vorn::WriteSceneDefaults();
    ErrorBoxCloser boxes;
    RunModal(vorn::ShowCameraEditor, QStringLiteral("frmCameraEditor"), [&](QDialog &form) {
        Type(Child<QLineEdit>(form, "Edit9"), QStringLiteral("a"));
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0].text, QStringLiteral("'a' is not a valid integer value."));
        EXPECT_TRUE(boxes.seen[0].ownerVisible);
        EXPECT_TRUE(form.isVisible());
        // The form still takes input once the box is closed.
        Type(Child<QLineEdit>(form, "Edit9"), QStringLiteral("33"));
        EXPECT_EQ(boxes.seen.size(), 1u);
        Child<QPushButton>(form, "cmdOK")->click();
    });
    EXPECT_EQ(vorn::SceneSettings.ViewAngle, 33);
}

TEST(ErrorBox, ShowFunctionsReturnQuietlyWithoutAWidgetsApplicationOnTheirThread)
{
    vorn::WriteSceneDefaults();
    ErrorBoxCloser boxes;
    // Another thread is not the GUI thread: nothing opens, nothing is shown.
    std::thread worker([] {
        vorn::ShowCameraEditor();
        vorn::ShowLightEditor();
        vorn::ShowBackgroundEditor();
    });
    worker.join();
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.seen.empty());
    EXPECT_EQ(vorn::SceneSettings.LightAmbient[0], 1.0f);
}

} // namespace
