// The viewer window fixture, pixel readback and the steps for its dialogs.
#include "viewer_fixture.h"

#include "support/identity_matrices.h"

#include "platform/qt/application.h"
#include "scene/scene_settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTest>

#include <GL/gl.h>

#include <cstdlib>
#include <vector>

namespace viewertest {

// Opens a real viewer for each test, waits until its first frame can be read back, and offers
// helpers that look at pixels and work dialogs. Callers count pixels from the top left while GL
// counts rows from the bottom, so both readers turn the rows round with FramebufferHeight. Reads
// go to the GL context current at that moment, and a wait repeats them while events are pumped.
bool Near(const Rgb &a, const Rgb &b, int tolerance)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance)
            return false;
    return true;
}

namespace {

// The viewport is the outer size, which without a window manager is the
// client area. Mesa's software path keeps the back buffer across the
// swap, so it holds the frame last shown.
int FramebufferHeight()
{
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    return viewport[3];
}

} // namespace

Rgb PixelAt(int x, int y)
{
    unsigned char rgba[4] = {0, 0, 0, 0};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // With a viewport 480 high, y = 20 becomes row 459 from the bottom.
    glReadPixels(x, FramebufferHeight() - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Puts back GL's initial value, as the setting belongs to the context the viewer uses too.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return {rgba[0], rgba[1], rgba[2]};
}

QImage ScreenImage(int width, int height)
{
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Starts at the lowest of the top height rows: for 100 rows of 480 that is row 380.
    glReadPixels(0, FramebufferHeight() - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        // Image row 0 takes the last row read, which is the topmost.
        const unsigned char *in = rgba.data() + static_cast<size_t>(height - 1 - y) * width * 4;
        for (int x = 0; x < width; ++x, in += 4)
            image.setPixel(x, y, qRgb(in[0], in[1], in[2]));
    }
    return image;
}

void RecordTopLeftQuad()
{
    glNewList(1, GL_COMPILE);
    {
        // The inner block ends this object before glEndList, so GL calls in its destructor are
        // recorded too.
        const gltest::IdentityMatrices identity;
        glNormal3d(0.0, 0.0, 1.0);
        gltest::TopLeftQuarterQuad();
    }
    glEndList();
}

ModalScript::Step SaveAs(const QString &path)
{
    // The path is captured by value because the step runs after this function has returned.
    return [path](QWidget *dialog) {
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        dialog->activateWindow();
        name->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(PumpUntil([name] { return name->hasFocus(); }));
        name->selectAll();
        QTest::keyClicks(name, path);
        ClickButton(dialog, "Save");
    };
}

QString MessageText(QWidget *box)
{
    // Tries Qt's own box first, then the viewer's label; with neither, the text is empty.
    if (auto *message = qobject_cast<QMessageBox *>(box))
        return message->text();
    auto *text = box->findChild<QLabel *>("VornMessageText");
    return text != nullptr ? text->text() : QString();
}

QString PrintQueue()
{
    return qEnvironmentVariable("VORN_PRINT_QUEUE");
}

void ExpectPrintersOnOffer()
{
    const QString queue = PrintQueue();
    EXPECT_EQ(QPrinterInfo::availablePrinterNames(),
              queue.isEmpty() ? QStringList() : QStringList({queue}));
    // The single queue must also be the default printer.
    if (!queue.isEmpty()) {
        EXPECT_EQ(QPrinterInfo::defaultPrinterName(), queue);
    }
}

void SelectByKeys(QWidget *widget, const QString &text)
{
    auto *combo = qobject_cast<QComboBox *>(widget);
    ASSERT_NE(combo, nullptr);
    ASSERT_GE(combo->findText(text), 0) << text.toStdString();
    combo->setFocus(Qt::OtherFocusReason);
    // Home starts at the first entry, so Down can reach each one. The count limits the loop should
    // the keys have no effect.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < combo->count() && combo->currentText() != text; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), text);
}

void ViewerTest::SetUp()
{
    vorn::OpenViewer();
    form = vorn::CurrentViewerWindow();
    ASSERT_NE(form, nullptr);
    // Waits for the window to be exposed before expecting a frame.
    ASSERT_TRUE(PumpUntil([this] { return form->isExposed(); }));
    // The default background, 127 x 0.004 = 0.508, reads back as 130.
    ASSERT_TRUE(WaitForPixel(5, 5, {130, 130, 130}));
}

void ViewerTest::TearDown()
{
    // A test may have closed the viewer itself.
    if (vorn::SceneSettings.ViewerForm != nullptr)
        vorn::CloseViewer();
    form = nullptr;
    PumpFor(20);
}

void ViewerTest::ResizeClient(int width, int height)
{
    form->resize(width, height);
    // The widget's size and the GL viewport must both have followed.
    ASSERT_TRUE(PumpUntil([&] {
        GLint viewport[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_VIEWPORT, viewport);
        return form->width() == width && form->height() == height && viewport[2] == width &&
               viewport[3] == height;
    }));
    // Counted before the request, so an earlier frame does not end the wait.
    const int frames = form->FramesShown();
    form->Invalidate();
    ASSERT_TRUE(PumpUntil([&] { return form->FramesShown() > frames; }));
}

bool ViewerTest::WaitForPixel(int x, int y, const Rgb &c, int tolerance)
{
    return PumpUntil([&] { return Near(PixelAt(x, y), c, tolerance); });
}

} // namespace viewertest
