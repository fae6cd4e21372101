// A host whose run-time unmasked floating-point exceptions, as Free
// Pascal's and Delphi's do, running its own Qt loop: the user opens the
// camera editor through the viewer's menu and cancels it, and the viewer
// repaints a quad and degenerate objects (a sphere of radius 0, a rotation
// about an axis of length 0). Nothing traps, and the host's own control
// words are in force again once each event has been handled: its own
// division by zero still traps.
#include "viewer_fixture.h"

#include "scene/polygon_primitives.h"
#include "scene/quadrics.h"
#include "support/host_float_state.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <GL/gl.h>
#include <GL/glu.h>

using namespace viewertest;
using vorn::MenuId;

namespace {

using UnmaskedHostInput = ViewerTest;

// List 2, drawn by every frame: geometry whose arithmetic divides by zero,
// and a quad lit with the normal of the zero-area face, which carries over.
void RecordDegenerateObjects()
{
    const VornFace3 flat = {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}};
    const vorn::Point3D quad[] = {{-5, -5, 0}, {5, -5, 0}, {-5, 5, 0}, {5, 5, 0}};
    glNewList(2, GL_COMPILE);
    vorn::DrawSphere({0, 0, 0, 0, 0, 0, 1}, 0, 16, 16, GLU_OUTSIDE, GLU_FILL);
    vorn::DrawCylinder({0, 0, 0, 30, 0, 0, 0}, 1, 1, 2, 8, 2, GLU_OUTSIDE, GLU_FILL);
    vorn::DrawFace3(0, 0, 0, flat, GL_FILL);
    vorn::DrawPolygon(4, GL_FILL, quad);
    glEndList();
}

} // namespace

TEST_F(UnmaskedHostInput, TheEditorOpenedByInputAndTheRepaintsKeepTheHostsState)
{
    RecordTopLeftQuad();
    RecordDegenerateObjects();
    InstallFloatTrapCatcher();
    LoadFloatState(HOST_X87_CONTROL, HOST_MXCSR);

    QTest::mousePress(form, Qt::RightButton, {}, QPoint(300, 200));
    ASSERT_TRUE(PumpUntil([&] { return form->PopupMenu1->isVisible(); }));
    QTest::mouseRelease(form, Qt::RightButton, {}, QPoint(300, 200));
    QMenu *menu = form->PopupMenu1;
    QMenu *setup = form->Action(MenuId::Setup1)->menu();
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(form->Action(MenuId::Setup1)).center());
    ASSERT_TRUE(PumpUntil([&] { return setup->isVisible(); }));
    QString opened;
    const int framesBefore = form->FramesShown();
    {
        ModalScript script({[&](QWidget *editor) {
            opened = editor->objectName();
            Reject(editor);
        }});
        QTest::keyClick(setup, Qt::Key_C);
        ASSERT_TRUE(PumpUntil([&] { return script.done() && !opened.isEmpty(); }));
    }
    EXPECT_EQ(opened, "frmCameraEditor");
    // The cancelled editor is followed by a frame of the degenerate scene.
    EXPECT_TRUE(PumpUntil([&] { return form->FramesShown() > framesBefore; }));

    EXPECT_EQ(g_hostTraps, 0) << "a floating-point trap while the library handled the input";
    EXPECT_EQ(ReadX87Control() & ~0x40, HOST_X87_CONTROL & ~0x40);
    EXPECT_EQ(ReadMxcsr() & ~0x3Fu, static_cast<unsigned>(HOST_MXCSR));
    EXPECT_EQ(HostDivisionTraps(), 1) << "the host's own 1.0 / 0.0 no longer traps";
    // The fixture's own checks and the close run masked again.
    LoadFloatState(0x037F, 0x1F80);
}
