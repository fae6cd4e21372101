// The commands' edge cases on a real viewer: the editors repaint when
// cancelled, a new viewer starts with "Lights" checked and "*.bmp"
// proposed, the About box names the header's version, and the image
// commands leave an object being recorded alone.
#include "viewer_fixture.h"

#include "scene/scene_settings.h"
#include "support/x11_ping.h"
#include "vornviewer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <GL/gl.h>

using namespace viewertest;
using vorn::MenuId;

namespace {

using CommandEdges = ViewerTest;

// Moves a dialog off the viewer, which the test has put at the screen's
// top left, and waits until the viewer has painted what that uncovered, so
// that a frame afterwards comes from the command and not from an expose.
void MoveOffTheViewer(QWidget *dialog, vorn::TfrmVornOpenGL *form)
{
    const QRect screen = dialog->screen()->geometry();
    dialog->move(screen.right() - dialog->frameGeometry().width(),
                 screen.bottom() - dialog->frameGeometry().height());
    ASSERT_TRUE(
        PumpUntil([&] { return !dialog->frameGeometry().intersects(form->frameGeometry()); }));
    // The expose of what the dialog uncovered, and its paint, are done.
    ASSERT_TRUE(vorntest::PumpThroughWindowEvents(form->winId()));
}

} // namespace

// Cancelled or confirmed, the light and background editors are followed by
// a repaint: a background changed while the editor was open shows once it
// has closed, with nothing over the viewer that could have asked for it.
TEST_F(CommandEdges, TheLightAndBackgroundEditorsRepaintWhenCancelled)
{
    struct Case {
        QAction *item;
        const char *editor;
        uint8_t blue;
    } cases[] = {{form->Action(MenuId::Light1), "frmLightEditor", 250},
                 {form->Action(MenuId::Background1), "frmBackGroundEditor", 0}};
    form->setFramePosition(QPoint(0, 0));
    ASSERT_TRUE(PumpUntil([&] { return form->framePosition() == QPoint(0, 0); }));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.editor);
        int framesBeforeCancel = 0;
        {
            ModalScript script({[&](QWidget *editor) {
                EXPECT_EQ(editor->objectName(), c.editor);
                MoveOffTheViewer(editor, form);
                vorn::SceneSettings.BackgroundColor[0] = 0;
                vorn::SceneSettings.BackgroundColor[1] = 0;
                vorn::SceneSettings.BackgroundColor[2] = c.blue;
                framesBeforeCancel = form->FramesShown();
                ASSERT_TRUE(PumpThroughPosted());
                // Nothing has repainted it yet.
                EXPECT_EQ(form->FramesShown(), framesBeforeCancel);
                EXPECT_TRUE(Near(PixelAt(5, 5), {130, 130, 130}));
                Reject(editor);
            }});
            c.item->trigger();
        }
        EXPECT_TRUE(WaitForPixel(5, 5, {0, 0, c.blue == 0 ? 0 : 255}));
        EXPECT_GT(form->FramesShown(), framesBeforeCancel);
        // Back to the default grey for the next case.
        vorn::SceneSettings.BackgroundColor[0] = vorn::SceneSettings.BackgroundColor[1] =
            vorn::SceneSettings.BackgroundColor[2] = 127;
        form->Invalidate();
        ASSERT_TRUE(WaitForPixel(5, 5, {130, 130, 130}));
    }
}

TEST_F(CommandEdges, AboutNamesTheVersionTheHeaderDeclares)
{
    QString text;
    {
        ModalScript script({[&](QWidget *box) {
            EXPECT_EQ(box->objectName(), "VornMessageBox");
            // Titled with the application's title (here the test program's).
            EXPECT_EQ(box->windowTitle(), QGuiApplication::applicationDisplayName());
            EXPECT_FALSE(box->windowTitle().isEmpty());
            text = MessageText(box);
            ClickButton(box, "OK");
        }});
        form->Action(MenuId::About1)->trigger();
    }
    EXPECT_EQ(text.section(QLatin1Char('\n'), 0, 0), QStringLiteral("VornViewer %1.%2.%3")
                                                         .arg(VORNVIEWER_VERSION_MAJOR)
                                                         .arg(VORNVIEWER_VERSION_MINOR)
                                                         .arg(VORNVIEWER_VERSION_PATCH));
}

// The check mark and the proposed file name belong to the form: the next
// viewer starts with "Lights" checked and proposes "*.bmp" again.
TEST_F(CommandEdges, ANewViewerStartsCheckedAndProposesThePattern)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir::setCurrent(folder.path());
    form->Action(MenuId::Lights1)->trigger();
    ASSERT_FALSE(form->Action(MenuId::Lights1)->isChecked());
    {
        ModalScript script({SaveAs(folder.filePath("first.bmp"))});
        form->Action(MenuId::Save1)->trigger();
    }
    ASSERT_TRUE(QFile::exists(folder.filePath("first.bmp")));

    vorn::CloseViewer();
    SetUp();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(form->Action(MenuId::Lights1)->isChecked());
    {
        ModalScript script({[&](QWidget *dialog) {
            auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->text(), "*.bmp");
            Reject(dialog);
        }});
        form->Action(MenuId::Save1)->trigger();
    }
}

// Copy, Save and Print while the host has a display list open: the picture
// cannot be rendered without compiling the frame into the host's object,
// so the command shows the error box (message and full stop), opens no
// dialog, draws and swaps nothing, and the object holds only what the host
// put in it. In both compile modes.
TEST_F(CommandEdges, TheImageCommandsLeaveAnOpenObjectAlone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir::setCurrent(folder.path());
    for (const GLenum mode : {GL_COMPILE, GL_COMPILE_AND_EXECUTE}) {
        for (QAction *item : {form->Action(MenuId::Copy1), form->Action(MenuId::Save1),
                              form->Action(MenuId::Print1)}) {
            SCOPED_TRACE(item->text().toStdString() +
                         (mode == GL_COMPILE ? " compile" : " execute"));
            const int framesBefore = form->FramesShown();
            glReadBuffer(GL_FRONT);
            glNewList(7, mode);
            glLineWidth(3.0f); // all the host records
            QString error;
            {
                ModalScript script({[&](QWidget *box) {
                    EXPECT_EQ(box->objectName(), "VornErrorBox");
                    error = MessageText(box);
                    ClickButton(box, "OK");
                }});
                item->trigger();
            }
            GLint index = -1;
            glGetIntegerv(GL_LIST_INDEX, &index);
            EXPECT_EQ(index, 7) << "the host's list is still the one open";
            glEndList();
            EXPECT_EQ(error, "The picture cannot be taken while an object is being recorded.");
            EXPECT_EQ(form->FramesShown(), framesBefore);

            // Replayed, the object sets the line width and nothing else: no
            // read buffer, no clear of the window.
            GLint readBuffer = 0;
            glGetIntegerv(GL_READ_BUFFER, &readBuffer);
            EXPECT_EQ(readBuffer, GL_FRONT);
            glReadBuffer(GL_BACK);
            glDrawBuffer(GL_BACK);
            glLineWidth(1.0f);
            glClearColor(0.0f, 1.0f, 0.0f, 0.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            glCallList(7);
            glFinish();
            GLfloat width = 0.0f;
            glGetFloatv(GL_LINE_WIDTH, &width);
            EXPECT_EQ(width, 3.0f);
            glGetIntegerv(GL_READ_BUFFER, &readBuffer);
            EXPECT_EQ(readBuffer, GL_BACK);
            EXPECT_TRUE(Near(PixelAt(5, 5), {0, 255, 0})) << "the object cleared the buffer";
            glDeleteLists(7, 1);
            glLineWidth(1.0f);
            EXPECT_TRUE(form->isVisible());
        }
    }
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    // Once the list is closed the commands work again.
    form->Action(MenuId::Copy1)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), form->size());
}

// Chosen through the real menu: a right press with modifiers held opens it
// (they are ignored), the Setup submenu's entries answer to their
// mnemonics, and the editor opens only after both menus have closed.
TEST_F(CommandEdges, TheSetupEntriesAnswerToTheirMnemonicsAfterTheMenuCloses)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers held;
        const char *editor;
    } cases[] = {{Qt::Key_C, Qt::ControlModifier, "frmCameraEditor"},
                 {Qt::Key_B, Qt::ShiftModifier, "frmBackGroundEditor"},
                 {Qt::Key_L, Qt::AltModifier, "frmLightEditor"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.editor);
        QTest::mousePress(form, Qt::RightButton, c.held, QPoint(300, 200));
        ASSERT_TRUE(PumpUntil([&] { return form->PopupMenu1->isVisible(); }));
        QTest::mouseRelease(form, Qt::RightButton, c.held, QPoint(300, 200));
        QMenu *menu = form->PopupMenu1;
        QTest::mouseClick(
            menu, Qt::LeftButton, {},
            menu->actionGeometry(form->Action(MenuId::Setup1)->menu()->menuAction()).center());
        ASSERT_TRUE(PumpUntil([&] { return form->Action(MenuId::Setup1)->menu()->isVisible(); }));
        bool menusClosed = false;
        QString opened;
        {
            ModalScript script({[&](QWidget *editor) {
                opened = editor->objectName();
                menusClosed = !form->PopupMenu1->isVisible() &&
                              !form->Action(MenuId::Setup1)->menu()->isVisible() &&
                              QApplication::activePopupWidget() == nullptr;
                Reject(editor);
            }});
            QTest::keyClick(form->Action(MenuId::Setup1)->menu(), c.key);
            ASSERT_TRUE(PumpUntil([&] { return script.done() && !opened.isEmpty(); }));
        }
        EXPECT_EQ(opened, c.editor);
        EXPECT_TRUE(menusClosed);
    }
}

// The host's pixel packing and read buffer neither bend the picture nor
// let the capture write past it, and are the host's again afterwards.
TEST_F(CommandEdges, TheCaptureTakesNoPackingFromTheHostAndLeavesItsOwn)
{
    RecordTopLeftQuad();
    form->Invalidate();
    ASSERT_TRUE(PumpUntil([] { return !Near(PixelAt(20, 20), {130, 130, 130}, 10); }));
    ASSERT_TRUE(PumpThroughPosted());
    const QImage screen = ScreenImage(form->width(), form->height());

    glPixelStorei(GL_PACK_ALIGNMENT, 8);
    glPixelStorei(GL_PACK_ROW_LENGTH, 4000);
    glPixelStorei(GL_PACK_SKIP_ROWS, 30);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 7);
    glReadBuffer(GL_FRONT);
    form->Action(MenuId::Copy1)->trigger();
    const std::pair<GLenum, GLint> kept[] = {{GL_PACK_ALIGNMENT, 8},
                                             {GL_PACK_ROW_LENGTH, 4000},
                                             {GL_PACK_SKIP_ROWS, 30},
                                             {GL_PACK_SKIP_PIXELS, 7},
                                             {GL_READ_BUFFER, GL_FRONT}};
    for (const auto &[name, value] : kept) {
        GLint now = -1;
        glGetIntegerv(name, &now);
        EXPECT_EQ(now, value) << std::hex << name;
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadBuffer(GL_BACK);
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(copied.size(), screen.size());
    EXPECT_TRUE(copied == screen) << "the copied picture differs from the screen";
}
