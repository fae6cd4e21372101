// The default error box of event handlers: what it shows, that what the
// handler stored before failing stays, and that the editor stays open.
#include "dialogs/editors.h"
#include "dialogs/show_editor.h"
#include "platform/failure.h"
#include "platform/failure_sink.h"
#include "platform/qt/error_box.h"
#include "scene/scene_settings.h"
#include "support/qt/modal_driver.h"
#include "vornviewer.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace dialogtest;

namespace {

std::vector<std::pair<int, std::string>> g_sunk;

void Record(int code, const std::string &text)
{
    g_sunk.emplace_back(code, text);
}

// The sink library/ installs at start-up, replaced by a record for a case.
class RecordingSink {
  public:
    RecordingSink() : m_previous(vorn::platform::SetFailureSink(&Record)) { g_sunk.clear(); }
    ~RecordingSink() { vorn::platform::SetFailureSink(m_previous); }
    RecordingSink(const RecordingSink &) = delete;
    RecordingSink &operator=(const RecordingSink &) = delete;

  private:
    vorn::platform::FailureSink m_previous;
};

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

// What the box shows has reached the user: it is not queued for the host
// as well, so a user's typing cannot crowd the host's own errors out.
TEST(ErrorBox, AFailureShownInTheBoxIsNotHandedToTheSink)
{
    RecordingSink sink;
    ErrorBoxCloser boxes;
    vorn::platform::RunEventHandler(
        [] { throw vorn::Failure(VORN_FILE_ERROR, "Cannot create file \"x.bmp\". Disk full"); });
    vorn::platform::RunEventHandler([] { throw 42; });
    ASSERT_EQ(boxes.seen.size(), 2u);
    EXPECT_EQ(boxes.seen[0].text, QStringLiteral("Cannot create file \"x.bmp\". Disk full."));
    EXPECT_TRUE(g_sunk.empty());

    // Nor is a real fault inside an editor's handler.
    vorn::WriteSceneDefaults();
    RunModal(vorn::ShowCameraEditor, QStringLiteral("frmCameraEditor"), [&](QDialog &form) {
        Type(Child<QLineEdit>(form, "Edit9"), QStringLiteral("a"));
        Child<QPushButton>(form, "cmdCancel")->click();
    });
    EXPECT_EQ(boxes.seen.size(), 3u);
    EXPECT_TRUE(g_sunk.empty());
}

// One rule for every editor: on the GUI thread, with a widgets application.
TEST(ErrorBox, EditorsMayOpenOnlyOnTheGuiThread)
{
    EXPECT_TRUE(vorn::EditorMayOpen());
    bool elsewhere = true;
    std::thread worker([&] { elsewhere = vorn::EditorMayOpen(); });
    worker.join();
    EXPECT_FALSE(elsewhere);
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
