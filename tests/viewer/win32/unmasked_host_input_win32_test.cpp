// A host whose run-time unmasked floating-point exceptions, as Delphi's and
// Free Pascal's do, dispatching the DLL's messages in its own loop: the
// user opens the camera editor through the viewer's menu and closes it,
// and the viewer repaints degenerate objects (a sphere of radius 0, a face
// of zero area whose normal a later quad is lit with, a rotation about an
// axis of length 0). Nothing traps in the window procedures, and the
// host's own control words are in force again: its own division by zero
// still traps.
#include "viewer_host_fixture.h"

#include "support/host_float_state.h"
#include "vornviewer.h"

namespace vorn::test {
namespace {

using UnmaskedHostInput = ViewerHost;

void RecordDegenerateObjects()
{
    const VornFace3 flat = {{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}};
    const VornPoint3D quad[] = {{-5, -5, 0}, {5, -5, 0}, {-5, 5, 0}, {5, 5, 0}};
    StartObject(2);
    DrawSphere(0, 0, 0, 0, 0, 0, 1, 0, 16, 16, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    DrawCylinder(0, 0, 0, 30, 0, 0, 0, 1, 1, 2, 8, 2, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    DrawFace3(0, 0, 0, flat, VORN_FILL);
    DrawPolygon(4, VORN_FILL, quad, 3);
    EndObject();
}

} // namespace

TEST_F(UnmaskedHostInput, TheEditorOpenedByInputAndTheRepaintsKeepTheHostsState)
{
    RecordDegenerateObjects();
    const unsigned short ownControl = ReadX87Control();
    const unsigned int ownMxcsr = ReadMxcsr() & ~0x3Fu;
    InstallFloatTrapCatcher();
    LoadFloatState(HOST_X87_CONTROL, HOST_MXCSR);

    bool opened = false, closed = false;
    RunWhilePumping([&] {
        std::vector<WORD> keys = {VK_HOME};
        keys.insert(keys.end(), SetupItem, VK_DOWN);
        keys.push_back(VK_RIGHT);
        keys.push_back('C');
        PressInMenu(keys);
        HWND editor = WaitForOwnWindow(L"TfrmCameraEditor");
        opened = editor != nullptr;
        if (!opened)
            return;
        ASSERT_TRUE(FocusWindow(editor));
        Press(VK_ESCAPE);
        closed = WaitUntil([&] { return !IsWindow(editor) || !IsWindowVisible(editor); });
    });
    PumpFor(200);
    const int traps = g_hostTraps;
    const unsigned short control = ReadX87Control();
    const unsigned int mxcsr = ReadMxcsr();
    const int hostTraps = HostDivisionTraps();
    LoadFloatState(ownControl, ownMxcsr);

    EXPECT_TRUE(opened);
    EXPECT_TRUE(closed);
    EXPECT_EQ(traps, 0) << "a floating-point trap while the DLL handled the input";
    EXPECT_EQ(control & ~0x40, HOST_X87_CONTROL & ~0x40);
    EXPECT_EQ(mxcsr & ~0x3Fu, static_cast<unsigned>(HOST_MXCSR));
    EXPECT_EQ(hostTraps, 1) << "the host's own 1.0 / 0.0 no longer traps";
}

} // namespace vorn::test
