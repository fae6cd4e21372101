// The context menu and the viewer commands on a real viewer window.
#include "viewer_fixture.h"

#include "platform/qt/printer.h"
#include "scene/scene_settings.h"
#include "viewer/info_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

using namespace viewertest;
using vorn::MenuId;

namespace {

using ViewerMenu = ViewerTest;
using ViewerCommands = ViewerTest;
using PrinterSetup = ViewerTest;

// Drives a real viewer window through its context menu and commands and checks what a user would
// notice: pixels of the last frame, message boxes, the clipboard and the printer's settings. A
// test either picks an item with the mouse through ChooseFromMenu or triggers its QAction
// directly. A command with a modal dialog does not return from trigger() until the dialog is
// closed, so the steps for it are handed to a ModalScript beforehand. Pixels and GL state are read
// from whichever context is current, which is why several tests check that the viewer's context
// still is. SceneSettings and the printer object are shared globals.
QStringList Captions(const QMenu *menu)
{
    QStringList captions;
    for (const QAction *a : menu->actions())
        captions << a->text();
    return captions;
}

// Compares with the form's own context: a command that left another one current would make later
// pixel and matrix readings refer to the wrong window.
bool ContextIsCurrent(vorn::TfrmVornOpenGL *form)
{
    return QOpenGLContext::currentContext() == form->renderContext();
}

// Picks an item as a user does and returns once the menu has closed again. A failed assertion
// leaves this helper alone, so the calling test carries on after it.
void ChooseFromMenu(vorn::TfrmVornOpenGL *form, QAction *item)
{
    // A press is enough, as the menu opens at the press and not at the release.
    QTest::mousePress(form, Qt::RightButton, {}, QPoint(300, 300));
    ASSERT_TRUE(PumpUntil([&] { return form->PopupMenu1->isVisible(); }));
    // The item's rectangle is in the menu's own coordinates, so the click goes to the menu widget
    // and not to the form.
    QTest::mouseClick(form->PopupMenu1, Qt::LeftButton, {},
                      form->PopupMenu1->actionGeometry(item).center());
    EXPECT_TRUE(PumpUntil([&] { return !form->PopupMenu1->isVisible(); }));
}

// Cotangent of half the vertical view angle, as gluPerspective stores it
// (in single precision on Mesa).
double ProjectionScale()
{
    // GL stores the matrix column by column, so index 5 is the second row of the second column:
    // the vertical scale. Unlike the horizontal scale in index 0, it does not depend on the
    // window's aspect ratio.
    GLdouble m[16];
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    return m[5];
}

double ScaleFor(double angleDegrees)
{
    // Dividing by 360 halves the angle and turns it into radians in one step. For 60 degrees the
    // tangent of 30 is 0.577, which gives 1.732; 20 degrees gives 5.671 and 5 degrees 22.90.
    return 1.0 / std::tan(angleDegrees * M_PI / 360.0);
}

} // namespace

// A sphere of radius 100 at the focal point on a black background: about
// 12 pixels in radius at the default 60 degrees, 39 at 20 degrees, 158 at 5.
class CameraCommand : public ViewerTest {
  protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only. Without this check
        // the code below would go on with a form that may still be null.
        if (HasFatalFailure())
            return;
        // With black behind it, a pixel that is not black can be taken for the sphere.
        auto &background = vorn::SceneSettings.BackgroundColor;
        background[0] = background[1] = background[2] = 0;
        GLUquadric *q = gluNewQuadric();
        // GL_COMPILE records the sphere without drawing it. The list keeps the vertices, so the
        // quadric can be deleted as soon as the list is closed.
        glNewList(2, GL_COMPILE);
        gluSphere(q, 100.0, 32, 16);
        glEndList();
        gluDeleteQuadric(q);
        // Neither the colour nor the list shows until a frame is drawn. The corner pixel then
        // proves the new background, and the point 5 pixels from the centre, well inside the
        // radius of 12, proves the sphere.
        form->Invalidate();
        ASSERT_TRUE(WaitForPixel(5, 5, {0, 0, 0}));
        ASSERT_TRUE(SphereReaches(5));
    }

    // Whether the frame shows the sphere dx pixels right of the centre.
    bool SphereReaches(int dx) const
    {
        // One channel more than 10 away from black is enough to count as sphere.
        return !Near(PixelAt(form->width() / 2 + dx, form->height() / 2), {0, 0, 0}, 10);
    }
};

TEST_F(ViewerMenu, HoldsTheItemsInOrderWithLightsChecked)
{
    EXPECT_EQ(Captions(form->PopupMenu1),
              QStringList({"Redraw", "Lights", "Save", "Image Info", "Setup", "Printer Setup",
                           "Print", "Copy", "About", "Help"}));
    // The Setup row has a menu of its own, so its three items are missing from the list above and
    // are compared here.
    EXPECT_EQ(Captions(form->Action(MenuId::Setup1)->menu()),
              QStringList({"&Camera", "&Background", "&Light"}));
    for (const QMenu *menu : {form->PopupMenu1, form->Action(MenuId::Setup1)->menu()}) {
        for (const QAction *a : menu->actions()) {
            EXPECT_FALSE(a->isSeparator());
            EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
            EXPECT_TRUE(a->icon().isNull()) << a->text().toStdString();
            // Comparing the two conditions checks both directions: Lights must be checkable, and
            // the other items must not be.
            EXPECT_EQ(a->isCheckable(), a == form->Action(MenuId::Lights1))
                << a->text().toStdString();
        }
    }
    EXPECT_TRUE(form->Action(MenuId::Lights1)->isChecked());
}

TEST_F(ViewerMenu, ARightPressOpensItCentredBelowFramePositionPlusClientPoint)
{
    // The move is complete only when the window reports the new position, and the expected menu
    // position is worked out from it.
    form->setFramePosition(QPoint(203, 108));
    ASSERT_TRUE(PumpUntil([&] { return form->framePosition() == QPoint(203, 108); }));

    QTest::mousePress(form, Qt::RightButton, {}, QPoint(10, 20));
    ASSERT_TRUE(PumpUntil([&] { return form->PopupMenu1->isVisible(); }));
    const QRect menu = form->PopupMenu1->geometry();
    // The frame's top of 108 plus the press at y = 20 gives 128. In the same way 203 + 10 = 213 is
    // the column the menu is centred on.
    EXPECT_EQ(menu.top(), 128);
    // Halving the width drops a remainder, as 101 / 2 is 50, so the centre may be off by one
    // pixel.
    EXPECT_LE(std::abs(menu.left() + menu.width() / 2 - 213), 1)
        << menu.left() << "+" << menu.width();
    // Closes the menu again, so that TearDown does not meet an open popup.
    QTest::keyClick(form->PopupMenu1, Qt::Key_Escape);
    EXPECT_TRUE(PumpUntil([&] { return !form->PopupMenu1->isVisible(); }));
}

TEST_F(ViewerMenu, NoOtherInputOpensIt)
{
    // Each input is a named function, so one loop can run them all and a failure says which one it
    // was.
    const std::vector<std::pair<const char *, std::function<void()>>> inputs = {
        {"left press", [&] { QTest::mousePress(form, Qt::LeftButton, {}, QPoint(10, 20)); }},
        {"middle press", [&] { QTest::mousePress(form, Qt::MiddleButton, {}, QPoint(10, 20)); }},
        {"right release", [&] { QTest::mouseRelease(form, Qt::RightButton, {}, QPoint(10, 20)); }},
        {"menu key", [&] { QTest::keyClick(form, Qt::Key_Menu); }},
        {"pointer movement", [&] { QTest::mouseMove(form, QPoint(200, 200)); }},
    };
    for (const auto &[name, input] : inputs) {
        input();
        // There is no event to wait for when nothing should happen, so the pending ones are run
        // before looking.
        ASSERT_TRUE(PumpThroughPosted()) << name;
        EXPECT_FALSE(form->PopupMenu1->isVisible()) << name;
        // Catches a popup other than PopupMenu1 as well.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name;
        // The expectations above do not end the loop, so a popup that did open is closed here, or
        // it would spoil the inputs that follow.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }
}

TEST_F(ViewerMenu, LightsTwiceSwitchesTheLightingAndBack)
{
    // The quad has to be in its list before the frame that is to show it is asked for.
    RecordTopLeftQuad();
    form->Invalidate();
    // The fixture has already seen the background at 130, so a pixel more than 10 away from that
    // must be the lit quad.
    ASSERT_TRUE(PumpUntil([] { return !Near(PixelAt(20, 20), {130, 130, 130}, 10); }));
    ASSERT_TRUE(PumpThroughPosted());
    // This is the reference for both switches. It is sampled after the posted events have run, so
    // that a frame still due does not change it afterwards.
    const Rgb adjustable = PixelAt(20, 20);

    ChooseFromMenu(form, form->Action(MenuId::Lights1));
    EXPECT_FALSE(form->Action(MenuId::Lights1)->isChecked());
    // A difference of more than 20 is asked for, far above the tolerance of 2 used for equal
    // colours, so rounding cannot pass for a change of lighting.
    ASSERT_TRUE(PumpUntil([&] { return !Near(PixelAt(20, 20), adjustable, 20); }));
    ASSERT_TRUE(PumpThroughPosted());
    const Rgb threeGrey = PixelAt(20, 20);

    ChooseFromMenu(form, form->Action(MenuId::Lights1));
    EXPECT_TRUE(form->Action(MenuId::Lights1)->isChecked());
    // The second switch has to bring back the first colour itself and not merely another change.
    // The colour in between serves only the failure message.
    EXPECT_TRUE(WaitForPixel(20, 20, adjustable)) << threeGrey[0];
}

TEST_F(ViewerCommands, RedrawShowsTheSettingsOfTheMoment)
{
    // The settings are written directly and no frame is asked for here; that is left to the
    // command.
    vorn::SceneSettings.BackgroundColor[0] = 0;
    vorn::SceneSettings.BackgroundColor[1] = 0;
    vorn::SceneSettings.BackgroundColor[2] = 250;
    form->Action(MenuId::Redraw1)->trigger();
    // The blue of 250 x 0.004 is 1.0, full intensity, which reads back as 255.
    EXPECT_TRUE(WaitForPixel(5, 5, {0, 0, 255}));
}

TEST_F(ViewerCommands, ImageInfoShowsTheClientSizeAndTheContextsDriverStrings)
{
    ResizeClient(640, 480);
    // glGetString answers for the current context, so the strings expected below come from the
    // viewer's own.
    const auto gl = [](GLenum name) {
        return QString::fromUtf8(reinterpret_cast<const char *>(glGetString(name)));
    };
    // Declared outside the script because the box is closed by the time its lines are compared.
    QString text;
    {
        ModalScript script({[&](QWidget *box) {
            text = MessageText(box);
            EXPECT_EQ(box->objectName(), "VornMessageBox");
            // However long the driver's strings, the box fits the screen
            // and its one button stays in reach.
            const QRect screen = box->screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(box->frameGeometry())) << box->height();
            const auto buttons = box->findChildren<QPushButton *>();
            // A failed assertion here ends the step and not the test; it also guards the access to
            // buttons[0] below.
            ASSERT_EQ(buttons.size(), 1);
            EXPECT_TRUE(buttons[0]->isVisible());
            EXPECT_TRUE(
                screen.contains(QRect(buttons[0]->mapToGlobal(QPoint(0, 0)), buttons[0]->size())));
            ClickButton(box, "OK");
        }});
        form->Action(MenuId::ImageInfo1)->trigger();
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Fixes the positions 0 to 8 used below, and stops the test before a shorter text is indexed
    // past its end.
    ASSERT_EQ(lines.size(), 9) << text.toStdString();
    EXPECT_EQ(lines[1], "Width: 640");
    EXPECT_EQ(lines[2], "Height: 480");
    EXPECT_EQ(lines[5], "Vendor Name: " + gl(GL_VENDOR));
    EXPECT_EQ(lines[6], "Renderer: " + gl(GL_RENDERER));
    EXPECT_EQ(lines[7], "Version: " + gl(GL_VERSION));
    EXPECT_EQ(lines[8], "Extensions: " + gl(GL_EXTENSIONS));
    EXPECT_TRUE(ContextIsCurrent(form));
}

TEST_F(CameraCommand, CancelledEditorStillRebuildsTheProjection)
{
    // The 30 pixels lie between the sphere's radius at 60 degrees, about 12, and at 20 degrees,
    // about 39, so this one point tells the two angles apart.
    ASSERT_FALSE(SphereReaches(30));
    // The tolerance leaves room for a matrix kept in single precision.
    ASSERT_NEAR(ProjectionScale(), ScaleFor(60.0), 1e-5);

    {
        // Changed behind the editor's back, then cancelled: the editor
        // stores nothing, and the command rebuilds the projection anyway.
        ModalScript script({[](QWidget *editor) {
            EXPECT_EQ(editor->objectName(), "frmCameraEditor");
            vorn::SceneSettings.ViewAngle = 20.0;
            Reject(editor);
        }});
        form->Action(MenuId::Camera)->trigger();
    }
    // Read straight after trigger() with no events pumped in between: the projection must be
    // rebuilt when the command returns, not when the next frame is drawn.
    EXPECT_NEAR(ProjectionScale(), ScaleFor(20.0), 1e-5);
    // The picture itself may come later, so here the test waits.
    EXPECT_TRUE(PumpUntil([this] { return SphereReaches(30); }));
    EXPECT_TRUE(ContextIsCurrent(form));
}

TEST_F(CameraCommand, AViewAngleFromTheEditorShowsInTheNextFrame)
{
    // At 100 pixels the point is outside the radius of 12 at 60 degrees and inside the 158 at 5
    // degrees.
    ASSERT_FALSE(SphereReaches(100));

    {
        ModalScript script({[](QWidget *editor) {
            auto *angle = editor->findChild<QLineEdit *>("Edit9");
            ASSERT_NE(angle, nullptr);
            // Selecting the old value first makes the typed 5 replace it instead of joining its
            // digits.
            angle->selectAll();
            QTest::keyClicks(angle, "5");
            ClickButton(editor, "OK");
        }});
        form->Action(MenuId::Camera)->trigger();
    }
    // 5.0 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(vorn::SceneSettings.ViewAngle, 5.0);
    EXPECT_NEAR(ProjectionScale(), ScaleFor(5.0), 1e-5);
    EXPECT_TRUE(PumpUntil([this] { return SphereReaches(100); }));
}

TEST_F(ViewerCommands, AboutAndHelpOpenTheirBoxesAndChangeNothing)
{
    // A copy taken by value, so later changes to the global do not reach it.
    const auto settingsBefore = vorn::SceneSettings;
    struct Case {
        QAction *item;
        std::function<void(QWidget *)> step;
    };
    const Case cases[] = {
        {form->Action(MenuId::About1),
         [](QWidget *box) {
             EXPECT_TRUE(MessageText(box).contains("VornViewer")) << MessageText(box).toStdString();
             ClickButton(box, "OK");
         }},
        {form->Action(MenuId::Help1),
         [](QWidget *box) {
             const QString help = MessageText(box);
             EXPECT_TRUE(help.contains("right mouse button"));
             for (const char *caption :
                  {"Redraw", "Lights", "Save", "Image Info", "Camera", "Background", "Light",
                   "Printer Setup", "Print", "Copy", "About"})
                 EXPECT_TRUE(help.contains(caption)) << caption;
             ClickButton(box, "OK");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item->text().toStdString());
        {
            // A new script for each box, built before the trigger because trigger() does not
            // return while the box is open.
            ModalScript script({c.step});
            c.item->trigger();
        }
        EXPECT_TRUE(ContextIsCurrent(form));
    }
    const auto &s = vorn::SceneSettings;
    // Single fields of the camera, background and light settings are compared here, not the whole
    // structure.
    EXPECT_EQ(s.ViewAngle, settingsBefore.ViewAngle);
    EXPECT_EQ(s.StationPoint.X, settingsBefore.StationPoint.X);
    EXPECT_EQ(s.BackgroundColor[0], settingsBefore.BackgroundColor[0]);
    EXPECT_EQ(s.LightAmbient[0], settingsBefore.LightAmbient[0]);
    EXPECT_TRUE(form->Action(MenuId::Lights1)->isChecked());
}

// Ctrl+C in a message box, pressed as a user does in the box's window,
// puts its whole text on the clipboard; a part selected first goes alone.
TEST_F(ViewerCommands, CtrlCInAMessageBoxCopiesItsText)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    for (QAction *item : {form->Action(MenuId::ImageInfo1), form->Action(MenuId::About1),
                          form->Action(MenuId::Help1)}) {
        SCOPED_TRACE(item->text().toStdString());
        // The whole text goes first and a selected part second, each in a newly opened box, so no
        // selection is carried over.
        for (const bool selectPart : {false, true}) {
            // A known text goes in first. Otherwise a Ctrl+C that did nothing could pass on what
            // an earlier round had left.
            clipboard->setText(QStringLiteral("before"));
            QString expected;
            {
                ModalScript script({[&](QWidget *box) {
                    // Keys reach the focus widget of the active window, so the box must be active
                    // before the key is pressed.
                    box->activateWindow();
                    ASSERT_TRUE(PumpUntil([box] { return box->isActiveWindow(); }));
                    expected = MessageText(box);
                    if (selectPart) {
                        auto *label = box->findChild<QLabel *>("VornMessageText");
                        ASSERT_NE(label, nullptr);
                        // Selects nine characters from index 3, the same range as mid(3, 9): of
                        // "abcdefghijklmn" that is "defghijkl".
                        label->setSelection(3, 9);
                        expected = expected.mid(3, 9);
                    }
                    // The key goes to the window and not to a widget, so Qt finds the receiver
                    // itself as it does for real input.
                    QTest::keyClick(box->windowHandle(), Qt::Key_C, Qt::ControlModifier);
                    EXPECT_TRUE(box->isVisible()); // copying does not close it
                    ClickButton(box, "OK");
                }});
                item->trigger();
            }
            // A step that failed early leaves this empty, and the comparison below would then say
            // nothing about copying.
            ASSERT_FALSE(expected.isEmpty());
            EXPECT_EQ(clipboard->text(), expected);
        }
    }

    // Other programs get it too, while this process serves the clipboard.
    QProcess xclip;
    // The program asks this process for the selection, so events must be pumped while it runs. A
    // blocking wait would leave its request unanswered.
    xclip.start("xclip", {"-selection", "clipboard", "-o"});
    ASSERT_TRUE(PumpUntil([&] { return xclip.state() == QProcess::NotRunning; }));
    EXPECT_EQ(QString::fromUtf8(xclip.readAllStandardOutput()), clipboard->text());
}

// Printer Setup offers the printers and, under Properties, the page; what
// it confirms is what the next Print proposes. Runs without a print queue
// and again with the one of scripts/print-queue.
TEST_F(PrinterSetup, ChoosesThePrinterAndThePageThatTheNextPrintProposes)
{
    const QString queue = PrintQueue();
    const QString toFile = QStringLiteral("Print to File (PDF)");
    ExpectPrintersOnOffer();
    struct Choice {
        QString printer;
        QPageLayout::Orientation orientation;
    };
    // Each choice differs from the one before it in the printer, the orientation or both, so a
    // setting that was not taken over shows up.
    std::vector<Choice> choices = {{toFile, QPageLayout::Landscape},
                                   {toFile, QPageLayout::Portrait}};
    if (!queue.isEmpty())
        choices = {{queue, QPageLayout::Landscape},
                   {toFile, QPageLayout::Portrait},
                   {queue, QPageLayout::Portrait}};
    QPrinter &printer = vorn::platform::Printer();
    // Gives output to a file a known name, so that the last check can prove that nothing was
    // written.
    printer.setOutputFileName(QDir::temp().filePath("vorn-setup-never-written.pdf"));
    for (const Choice &c : choices) {
        SCOPED_TRACE(c.printer.toStdString());
        {
            // The three steps follow the dialogs in the order they come to the front: the setup
            // dialog, Properties on top of it, then the setup dialog again.
            ModalScript script(
                {[&](QWidget *dialog) {
                     EXPECT_EQ(dialog->objectName(), "PrinterSetupDialog1");
                     EXPECT_EQ(dialog->windowTitle(), "Printer Setup");
                     auto *printers = dialog->findChild<QComboBox *>("printers");
                     ASSERT_NE(printers, nullptr);
                     QStringList offered;
                     for (int i = 0; i < printers->count(); ++i)
                         offered << printers->itemText(i);
                     EXPECT_TRUE(offered.contains(toFile));
                     EXPECT_EQ(offered.contains(queue), !queue.isEmpty());
                     SelectByKeys(printers, c.printer);
                     // Properties opens its own modal dialog:
                     // clicked once this step has returned.
                     QTimer::singleShot(0, dialog, [dialog] { ClickButton(dialog, "Properties"); });
                 },
                 [&](QWidget *properties) {
                     const char *name =
                         c.orientation == QPageLayout::Landscape ? "landscape" : "portrait";
                     auto *button = properties->findChild<QRadioButton *>(name);
                     ASSERT_NE(button, nullptr);
                     // A radio button is chosen by the space key only while it has the focus.
                     button->setFocus(Qt::OtherFocusReason);
                     QTest::keyClick(button, Qt::Key_Space);
                     EXPECT_TRUE(button->isChecked());
                     ClickButton(properties, "OK");
                 },
                 [&](QWidget *dialog) {
                     // Closing Properties leads back to the first dialog, whose OK confirms the
                     // printer and the page together.
                     EXPECT_EQ(dialog->objectName(), "PrinterSetupDialog1");
                     ClickButton(dialog, "OK");
                 }});
            form->Action(MenuId::PrinterSetup1)->trigger();
        }
        EXPECT_TRUE(ContextIsCurrent(form));
        // The choice between file and queue shows in the output format: PDF for the file, native
        // for a queue.
        EXPECT_EQ(printer.outputFormat(),
                  c.printer == toFile ? QPrinter::PdfFormat : QPrinter::NativeFormat);
        // The name is compared for a real queue only, since output to a file is told by its
        // format.
        if (c.printer != toFile) {
            EXPECT_EQ(printer.printerName(), c.printer);
        }
        EXPECT_EQ(printer.pageLayout().orientation(), c.orientation);
        EXPECT_EQ(printer.printerState(), QPrinter::Idle); // nothing printed

        {
            // Opens the Print dialog just to see which printer it proposes, then rejects it so
            // that nothing is printed.
            ModalScript script({[&](QWidget *dialog) {
                auto *printers = dialog->findChild<QComboBox *>("printers");
                ASSERT_NE(printers, nullptr);
                EXPECT_EQ(printers->currentText(), c.printer);
                Reject(dialog);
            }});
            form->Action(MenuId::Print1)->trigger();
        }
        // A cancelled dialog, of either command, leaves the choice as it was.
        {
            ModalScript script({[&](QWidget *dialog) { Reject(dialog); }});
            form->Action(MenuId::PrinterSetup1)->trigger();
        }
        // The same three properties as before the two cancelled dialogs, which must not have
        // changed them.
        EXPECT_EQ(printer.outputFormat(),
                  c.printer == toFile ? QPrinter::PdfFormat : QPrinter::NativeFormat);
        if (c.printer != toFile) {
            EXPECT_EQ(printer.printerName(), c.printer);
        }
        EXPECT_EQ(printer.pageLayout().orientation(), c.orientation);
    }
    // Neither confirming a setup nor cancelling a print may create the output file.
    EXPECT_FALSE(QFile::exists(printer.outputFileName()));
}
