// Shared fixture of the viewer's window tests: a real viewer under Xvfb,
// event pumping, pixel readback, a test scene, and a driver for the modal
// dialogs the commands open (each run from a timer inside the dialog's own
// loop, and closed by force should a step fail, so no test can hang).
#pragma once

#include "support/qt/modal_driver.h"
#include "support/waits.h"
#include "viewer/qt/viewer_window.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>

namespace viewertest {

using Rgb = std::array<int, 3>;
bool Near(const Rgb &a, const Rgb &b, int tolerance = 2);

// The waits of every test (support/waits.h), run on the platform layer's
// event loop.
using vorntest::PatienceMs;
using vorntest::PumpFor;
using vorntest::PumpThroughPosted;
using vorntest::PumpUntil;

// The last frame shown, read back independently of the viewer's own
// capture: RGBA, byte-aligned rows, flipped here. (x, y) from the top left.
Rgb PixelAt(int x, int y);
QImage ScreenImage(int width, int height);

// Records list 1: a quad over the client area's top-left quarter, facing
// the eye, lit by whichever lighting set-up the frame chose.
void RecordTopLeftQuad();

// The modal driver of every Qt test (support/qt/modal_driver.h).
using dialogtest::Accept;
using dialogtest::ClickButton;
using dialogtest::ModalScript;
using dialogtest::Reject;

// A step for the Save dialog: types path over the proposed name, as a user
// does in the focused name field, and presses Save. (Text set without focus
// would leave a proposed existing file selected in the list, and the dialog
// would choose that one.)
ModalScript::Step SaveAs(const QString &path);
// The text of the viewer's message box or of the error box.
QString MessageText(QWidget *box);

// The print queue the test runs with: the name in VORN_PRINT_QUEUE, which
// the CTest entries set for the run with scripts/print-queue, or empty for
// the run without any queue.
QString PrintQueue();
// Fails the test unless Qt offers exactly that queue, or none.
void ExpectPrintersOnOffer();
// Chooses text in a combo box with its keys, as a user does.
void SelectByKeys(QWidget *combo, const QString &text);

// Opens a viewer as OpenGLViewport does and waits for its first frame;
// closes it afterwards.
class ViewerTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Resizes the client area and waits for a frame of that size.
    void ResizeClient(int width, int height);
    // Waits until the frame at (x, y) shows colour c.
    bool WaitForPixel(int x, int y, const Rgb &c, int tolerance = 2);

    vorn::TfrmVornOpenGL *form = nullptr;
};

} // namespace viewertest
